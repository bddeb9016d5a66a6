/*
 * Finds the component class for a class name by going through a fixed list of seven classes in
 * order; a name that matches none gives nullptr.
 */
#include "componentclass.h"

#include "bevel.h"
#include "colordialog.h"
#include "edit.h"
#include "label.h"
#include "paintbox.h"
#include "panel.h"
#include "weblabel.h"

const ComponentClass* findComponentClass(const QString& name) {
    for (const ComponentClass* cls :
         {&TBevel::componentClass(), &TLabel::componentClass(), &TWEBLabel::componentClass(),
          &TPanel::componentClass(), &TPaintBox::componentClass(), &TEdit::componentClass(),
          &TColorDialog::componentClass()}) {
        // An exact, case-sensitive comparison.
        if (cls->name == name)
            return cls;
    }
    return nullptr;
}
