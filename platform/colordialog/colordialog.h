#pragma once

#include "colordialogsession.h"
#include "componentclass.h"
#include "tcolor.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

enum TColorDialogOption { cdFullOpen = 1, cdSolidColor = 2 };

// The color dialog component: Execute opens it modally, on Color, and returns whether the user
// accepted; Color then holds the choice, a plain RGB value. The 16 custom colours live in the
// component for the run and are never saved.
class TColorDialog : public QObject {
public:
    explicit TColorDialog(QObject* owner);

    TColor Color = clBlack;
    // The dialog always opens full, with solid colours; a layout cannot ask for less.
    int Options = cdFullOpen | cdSolidColor;
    std::array<std::optional<TColor>, 16> CustomColors;

    bool Execute();

    // A stand-in for the user, for tests: answers each opening of this component without
    // showing the dialog, may change the session's custom colours, and returns the accepted
    // colour or nothing. It goes with the component.
    using Answer = std::function<std::optional<TColor>(ColorDialogSession& session)>;
    void setScriptedAnswer(Answer answer) { m_scriptedAnswer = std::move(answer); }

    static const ComponentClass& componentClass();

private:
    Answer m_scriptedAnswer;
};
