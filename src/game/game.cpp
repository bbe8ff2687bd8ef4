/*
 * Produces the still picture of the test game. play() runs the plug-ins, reads the first map,
 * sizes the picture from the plug-ins' variables and lets drawMap choose the screen. All steps add
 * to one list of errors, which is painted last, over whatever was drawn, and also returned.
 */
#include "game.h"

#include "layers.h"
#include "plugins.h"
#include "screens.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace game {
namespace {

struct Scene {
    QString key;  ///< in a map
    QString menu; ///< in the layer plug-ins
    QString type; ///< the same, for a layer with a key of its own
    QString variables;
    void (*draw)(Stage &, const Variables &);
};

// Matches the map's `scene` with a key of the table. "equip" leads to drawEquip with the variables
// under Tarvessin.scEquip_, and to the layers of "装备" or Scene_Equip. An unknown or absent key
// gives no scene.
std::optional<Scene> sceneOf(const QJsonObject &map)
{
    const Scene scenes[] = {
        {"menu", "主菜单", "Scene_Menu", "scMenu_", drawMenu},
        {"item", "道具", "Scene_Item", "scItem_", drawItem},
        {"skill", "技能", "Scene_Skill", "scSkill_", drawSkill},
        {"equip", "装备", "Scene_Equip", "scEquip_", drawEquip},
        {"status", "状态", "Scene_Status", "scStatus_", drawStatus},
        {"save", "保存", "Scene_Save", "scFile_", drawSave},
    };
    for (const Scene &scene : scenes) {
        if (scene.key == map["scene"].toString())
            return scene;
    }
    return {};
}

QJsonObject firstMap(const QString &www)
{
    QFile file(www + "/data/Map001.json");
    // A file that cannot be opened or parsed gives an empty object, which drawMap then reports as
    // an error.
    return file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QSize resolution(const Variables &globals, QStringList &errors)
{
    constexpr int longestSide = 8192;
    const QPoint size = globals.in("Quesht.Param.Screen").point("Width", "Height");
    // Both sides must lie from 1 to 8192. 1280 by 720 is taken as it is; 0 by 624 is reported and
    // replaced by the fallback, so a picture can still be made.
    if (std::min(size.x(), size.y()) > 0 && std::max(size.x(), size.y()) <= longestSide)
        return {size.x(), size.y()};
    errors.append(QString("ZUR_CoreEngine.js：分辨率的宽和高应在 1 到 %1 之间。").arg(longestSide));
    return {816, 624};
}

void drawErrors(Stage &stage, const QStringList &errors)
{
    constexpr int margin = 10;
    constexpr int flags = Qt::TextWrapAnywhere;
    QPainter &painter = stage.painter();
    // The font is set before measuring, since boundingRect() uses the painter's font; the red
    // bar's height follows from that measure.
    painter.setFont(gameFont(16));
    // At most 20 messages are painted. The caller's list stays whole.
    const QString text = errors.mid(0, 20).join('\n');
    const QRect area = painter.boundingRect(stage.rect().adjusted(margin, margin, -margin, 0), flags, text);
    painter.fillRect(0, 0, stage.rect().width(), area.height() + 2 * margin, QColor(140, 20, 30));
    painter.setPen(Qt::white);
    painter.drawText(area, flags, text);
}

void drawMap(Stage &stage, const QJsonObject &map, QStringList &errors)
{
    if (const std::optional<Scene> scene = sceneOf(map)) {
        const Layers layers(stage.globals().in("Pelnaro.menu_"), scene->menu, scene->type);
        layers.drawBehind(stage);
        scene->draw(stage, stage.globals().in("Tarvessin." + scene->variables));
        layers.drawInFront(stage);
    } else if (map["scene"] == "battle") {
        stage.painter().drawImage(stage.rect(), stage.load(map["backdrop"].toString()));
    } else {
        errors.append("Map001.json：无法读取，或没有指明要显示的界面。");
    }
}

} // namespace

Still play(const QString &www)
{
    auto [globals, errors] = runPlugins(www + "/js/plugins");
    const QJsonObject map = firstMap(www);
    // resolution() may add an error, so it has to run before the errors are drawn.
    QImage picture(resolution(globals, errors), QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        Stage stage(picture, www + "/img", globals);
        drawMap(stage, map, errors);
        if (!errors.isEmpty())
            drawErrors(stage, errors);
    }
    return {map["displayName"].toString("测试游戏"), picture, errors};
}

} // namespace game
