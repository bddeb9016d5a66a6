#pragma once

#include "wordsaccessible.h"

class ColorPreview;

// The preview to assistive tools: a label whose text is its name and the color it shows.
class ColorPreviewAccessible : public WordsAccessible {
public:
    explicit ColorPreviewAccessible(ColorPreview* preview);

protected:
    QString inWords() const override;
};
