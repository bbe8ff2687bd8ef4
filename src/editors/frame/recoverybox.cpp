/*
 * Lists the visible elements that have been dragged off the canvas and moves the chosen one back
 * to its top left corner. The list is a snapshot taken at a click on the first button, so the
 * second looks the element up again by name.
 */
#include "editors/frame/recoverybox.h"

#include "controls/element.h"
#include "editors/frame/propertypage.h"

#include <QPushButton>

namespace kiv {
namespace {

bool isLost(const Element &element, const QWidget &canvas)
{
    // An element 100 wide is listed at x = -101; a hidden one is not listed wherever it lies.
    return !element.isHidden() && (element.x() > canvas.width() || element.y() > canvas.height() ||
                                   element.x() < -element.width() || element.y() < -element.height());
}

} // namespace

void addRecoveryBox(PropertyPage &page, QWidget &canvas)
{
    SettingsBox &box = page.addBox(
        "cr2", "组件恢复",
        "如果不小心把某个组件拖到编辑框之外了，在这里进行恢复。点击【识别】将会自动寻找超出边界的组件。");
    QComboBox *lost = &box.add(dropDown("Combo1", {}));
    lost->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    const auto list = [lost, &canvas] {
        lost->clear();
        for (const Element *element : elementsIn(canvas)) {
            if (isLost(*element, canvas))
                lost->addItem(element->name());
        }
        lost->setCurrentIndex(-1);
    };
    const auto recover = [lost, &canvas, list] {
        if (Element *element = findElement(canvas, lost->currentText())) {
            element->move(0, 0);
            // Taking the list anew drops the recovered element from it.
            list();
        }
    };
    box.addRow({button("Command2", "识别", list), button("Command1", "恢复", recover)});
}

} // namespace kiv
