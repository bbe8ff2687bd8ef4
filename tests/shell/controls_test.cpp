// What holds for every control of the hub and the editors.

#include "shelltest.h"

#include "controls/boxes.h"
#include "shell/screens.h"

#include <QApplication>
#include <QSpinBox>
#include <QWheelEvent>

namespace kiv::test {
namespace {

// Opens the hub and then each screen that the hub offers, and applies one check to the controls of
// the form in front. A new screen is covered as soon as it is among the screen choices.
class EveryControl : public ShellTest
{
protected:
    void forEach(const std::function<void(QWidget &)> &check)
    {
        const auto checkForm = [&] {
            // The list is taken anew for each form, since form() follows the navigator.
            for (QWidget *control : form().findChildren<QWidget *>()) {
                SCOPED_TRACE((navigator.form()->objectName() + ' ' + control->objectName()).toStdString());
                // Disabled controls take no input, and the focused one may rightly react to the
                // wheel, so both are left out.
                if (control->isEnabled() && !control->hasFocus())
                    check(*control);
            }
        };
        ASSERT_TRUE(navigator.openHub());
        checkForm();
        for (const ScreenChoice &screen : screenChoices()) {
            ASSERT_TRUE(navigator.open(screen.open));
            checkForm();
        }
    }
};

TEST_F(EveryControl, IgnoresTheWheelWithoutTheFocus)
{
    forEach([](QWidget &control) {
        // Combo boxes and tab bars share the name of this property; a spin box has its own.
        const char *value = qobject_cast<QSpinBox *>(&control) ? "value" : "currentIndex";
        if (!control.inherits("QSpinBox") && !control.inherits("QComboBox") && !control.inherits("QTabBar"))
            return;
        // With WheelFocus, turning the wheel would itself give the control the focus and so defeat
        // the rule.
        EXPECT_NE(control.focusPolicy(), Qt::WheelFocus);
        const int before = control.property(value).toInt();
        // Both directions are tried, because a control at the end of its range would ignore one of
        // them anyway. One notch of a usual wheel is 120.
        for (const int turn : {-120, 120}) {
            QWheelEvent wheel({5, 5}, {}, {}, {0, turn}, {}, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&control, &wheel);
            EXPECT_EQ(control.property(value).toInt(), before);
        }
    });
}

TEST_F(EveryControl, ThatTakesTextAcceptsAnInputMethod)
{
    forEach([](QWidget &control) {
        const bool isTextBox = control.inherits("QLineEdit") || control.inherits("QPlainTextEdit");
        // Read-only boxes take no text, and number boxes and the line edit inside a spin box take
        // digits, so none of them needs an input method.
        if (!isTextBox || control.property("readOnly").toBool() || dynamic_cast<NumberBox *>(&control) ||
            control.parent()->inherits("QSpinBox"))
            return;
        EXPECT_TRUE(control.testAttribute(Qt::WA_InputMethodEnabled));
        // Hints in this mask, such as digits only, restrict what can be entered and would keep
        // Chinese text out.
        EXPECT_FALSE(control.inputMethodHints() & Qt::ImhExclusiveInputMask);
    });
}

} // namespace
} // namespace kiv::test
