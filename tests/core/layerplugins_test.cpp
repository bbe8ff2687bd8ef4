/*
 * Compares the complete text of three generated layer plugins with literal expectations. Each test
 * fills its table through prepare(), adjusts the returned record or the first one, calls the
 * writer and reads the result back with plugin(). The expected script is passed through framed(),
 * which adds the memos, banners, indentation and line ends, so the literals hold only the script
 * itself. A change of a single space or line end in a writer therefore fails a test.
 */
#include "core/layerplugins.h"
#include "support/programtest.h"

using namespace kiv;

namespace {

class LayerPlugins : public test::ProgramTest
{
protected:
    /// Gives the first record short memos, and returns a new one that follows a deleted one.
    Record prepare(const QString &name, const QString &word)
    {
        Table &table = workingSet.table(name);
        // Both memos are single words without a line end, so the line breaks next to them in the
        // expected file come from the writer.
        table.record().set({{word + "代码上", "头"}, {word + "代码下", "尾"}});
        // The deleted record sits between two others to show that it takes no number: in the
        // background test the record after it is still written as entry 0.
        table.append({{"序号", 7}}).markDeleted();
        // The values 40 to 45 differ from field to field, so two swapped fields would show up. The
        // key ends in two spaces, which the expected 'Scene_A' no longer has.
        return table.append({{"所属菜单", "自定义"},
                             {"自定义关键字", "Scene_A  "},
                             {"资源_" + word, "图"},
                             {"平移_" + word + "x", -40},
                             {"平移_" + word + "y", 41},
                             {"透明度", 42},
                             {"混合模式", 43},
                             {"菜单层级", 44},
                             {"图片层级", 45}});
    }

    /// The file around `lines`, each of which is indented unless it is empty.
    static QString framed(const QString &lines)
    {
        // Two slashes and 77 equals signs make a rule of 79 characters.
        const QString rule = "//" + QString(77, '=') + "\r\n";
        QString file = "头\r\n" + rule + "// ** 变量获取    KIV可视化编辑生成代码↓\r\n" + rule;
        // The literals in the tests use bare \n. Splitting there and adding \r\n gives the file
        // its line ends, and an empty line stays free of tabs.
        for (const QString &line : lines.split('\n'))
            file += (line.isEmpty() ? "" : "\t\t\t") + line + "\r\n";
        // The extra line break leaves one empty line before the closing banner. The lower memo
        // follows the last rule directly, and nothing comes after it.
        return file + "\r\n" + rule + "// **ImageManager    KIV可视化编辑生成代码↑\r\n" + rule + "尾";
    }
};

} // namespace

TEST_F(LayerPlugins, Backgrounds)
{
    // Speeds are written with one decimal and halves go away from zero, so 2 becomes 2.0 and -1.25
    // becomes -1.3.
    prepare("kiv_bg", "背景").set({{"背景x速度", 2}, {"背景y速度", -1.25}, {"底图设置", 1}});
    // Both records now carry this setting with different values, while the expected file has a
    // single bottom_visible line above the list.
    workingSet.record("kiv_bg").set("底图设置", 2);
    writeBackgroundPlugin(workingSet);
    // The third line ends in a space before its line break, which an ordinary literal keeps
    // visible. The raw string begins with a line break, and that gives the empty line after the
    // third one.
    EXPECT_EQ(plugin("Pelna_MenuBackground.js"), framed("var Imported = Imported || {};\n"
                                                        "Imported.Pelna_MenuBackground = true;\n"
                                                        "var Pelnaro = Pelnaro || {}; \n"
                                                        R"(
Pelnaro.parameters = PluginManager.parameters('Pelna_MenuBackground');
Pelnaro.menu_backgrounds_bottom_visible = 'false';

Pelnaro.menu_backgrounds_def = [];
Pelnaro.menu_backgrounds_def['src_img'] = '多层背景_默认背景_0';
Pelnaro.menu_backgrounds_def['x'] = 0;
Pelnaro.menu_backgrounds_def['y'] = 0;
Pelnaro.menu_backgrounds_def['opacity'] = 255;
Pelnaro.menu_backgrounds_def['blendMode'] = 0;
Pelnaro.menu_backgrounds_def['x_speed'] = 0.0;
Pelnaro.menu_backgrounds_def['y_speed'] = 0.0;

Pelnaro.menu_backgrounds_max = 1;
Pelnaro.menu_backgrounds = [];

Pelnaro.menu_backgrounds[0] = {};
Pelnaro.menu_backgrounds[0]['menu'] = '自定义';
Pelnaro.menu_backgrounds[0]['menu_key'] = 'Scene_A';
Pelnaro.menu_backgrounds[0]['src_img'] = '图';
Pelnaro.menu_backgrounds[0]['x'] = -40;
Pelnaro.menu_backgrounds[0]['y'] = 41;
Pelnaro.menu_backgrounds[0]['opacity'] = 42;
Pelnaro.menu_backgrounds[0]['blendMode'] = 43;
Pelnaro.menu_backgrounds[0]['x_speed'] = 2.0;
Pelnaro.menu_backgrounds[0]['y_speed'] = -1.3;
Pelnaro.menu_backgrounds[0]['menu_index'] = 44;
Pelnaro.menu_backgrounds[0]['zIndex'] = 45;)"));
}

TEST_F(LayerPlugins, ParticlesWithTheDefaultAlone)
{
    // With this record deleted as well, no entry is left. The list must still be declared, with a
    // maximum of 0.
    prepare("kiv_particles", "粒子").markDeleted();
    // The default's fields count up from 1, so each expected line points to one field. The
    // rotation keeps two decimals, -0.02, where the speeds have one, 6.0.
    workingSet.record("kiv_particles")
        .set({{"平移_粒子x", 1},
              {"平移_粒子y", 2},
              {"透明度", 3},
              {"混合模式", 4},
              {"粒子数量", 5},
              {"粒子x速度", 6},
              {"粒子y速度", 7},
              {"粒子旋转速度", -0.02}});
    writeParticlePlugin(workingSet);
    EXPECT_EQ(plugin("Pelna_MenuParticle.js"), framed("var Imported = Imported || {};\n"
                                                      "Imported.Pelna_MenuParticle = true;\n"
                                                      "var Pelnaro = Pelnaro || {}; \n"
                                                      R"(
Pelnaro.parameters = PluginManager.parameters('Pelna_MenuParticle');
Pelnaro.menu_particles_def = [];
Pelnaro.menu_particles_def['src_img'] = '多层粒子_默认粒子_0';
Pelnaro.menu_particles_def['x'] = 1;
Pelnaro.menu_particles_def['y'] = 2;
Pelnaro.menu_particles_def['opacity'] = 3;
Pelnaro.menu_particles_def['blendMode'] = 4;
Pelnaro.menu_particles_def['count'] = 5;
Pelnaro.menu_particles_def['x_speed'] = 6.0;
Pelnaro.menu_particles_def['y_speed'] = 7.0;
Pelnaro.menu_particles_def['rotation'] = -0.02;

Pelnaro.menu_particles_max = 0;
Pelnaro.menu_particles = [];)"));
}

TEST_F(LayerPlugins, CirclesKeepTheMemosOfADeletedFirstRecord)
{
    // Only one field of each pair is set, so the expected scale_y of 1.0 and skew_y of 0.0 show
    // what an untouched field yields.
    prepare("kiv_circle", "魔法圈").set({{"魔法圈缩放x", 1.5}, {"魔法圈斜切x", -2}, {"魔法圈初始显示", 2}});
    // The deleted record gets no entry, but the text around the block must still come from its
    // memos.
    workingSet.record("kiv_circle").markDeleted();
    writeCirclePlugin(workingSet);
    EXPECT_EQ(plugin("Pelna_MenuCircle.js"), framed("var Imported = Imported || {};\n"
                                                    "Imported.Pelna_MenuCircle = true;\n"
                                                    "var Pelnaro = Pelnaro || {};  \n"
                                                    R"(
Pelnaro.parameters = PluginManager.parameters('Pelna_MenuCircle');

Pelnaro.menu_circles_max = 2;
Pelnaro.menu_circles = [];

Pelnaro.menu_circles[0] = {};
Pelnaro.menu_circles[0]['menu'] = '自定义';
Pelnaro.menu_circles[0]['visible'] = 'true';
Pelnaro.menu_circles[0]['menu_key'] = 'Scene_A';
Pelnaro.menu_circles[0]['src_img'] = '图';
Pelnaro.menu_circles[0]['x'] = -40;
Pelnaro.menu_circles[0]['y'] = 41;
Pelnaro.menu_circles[0]['opacity'] = 42;
Pelnaro.menu_circles[0]['blendMode'] = 43;
Pelnaro.menu_circles[0]['rotate'] = 0.01;
Pelnaro.menu_circles[0]['menu_index'] = 44;
Pelnaro.menu_circles[0]['zIndex'] = 45;
Pelnaro.menu_circles[0]['scale_x'] = 1.5;
Pelnaro.menu_circles[0]['scale_y'] = 1.0;
Pelnaro.menu_circles[0]['skew_x'] = -2.0;
Pelnaro.menu_circles[0]['skew_y'] = 0.0;)"));
}
