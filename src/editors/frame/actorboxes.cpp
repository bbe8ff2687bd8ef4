/*
 * Provides two picture boxes for screens with an actor window: one fills face slots and refreshes
 * the canvas, the other swaps the selection arrow.
 */
#include "editors/frame/actorboxes.h"

#include "core/partypictures.h"

namespace kiv {

SlotPicker &addFaceBox(PropertyPage &page, const ImageFamily &faces, Picture &onCanvas)
{
    SlotPicker &picker = page.addBox("cr1", "角色头像").add(new SlotPicker(onCanvas.folder(), faces));
    // The picture is captured by reference and must outlive the picker.
    picker.stored = [&onCanvas](int) {
        if (onCanvas.folder().hasFile(onCanvas.path()))
            onCanvas.reload();
    };
    return picker;
}

Picture &addSelectionArrow(SettingsBox &box, const ProgramFolder &folder, const QString &name)
{
    Picture &arrow = box.add(named(name, swappablePreview(folder, partyPicture("界限箭头"))));
    arrow.setFixedHeight(64);
    box.note("（双击选择图片保存或替换）");
    return arrow;
}

} // namespace kiv
