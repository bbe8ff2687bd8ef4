#pragma once

#include "platform/table.h"

#include <QColor>

#include <array>

namespace kiv::status {

/// One spoke of the radar chart.
struct RadarAxis {
    const char *key; ///< what the plug-in calls it
    const char *caption;
    const char *switchField;
    const char *ratioField;
};

inline constexpr std::array<RadarAxis, 8> radarAxes{{
    {"hp", "绘制生命", "是否绘制生命", "生命比例值"},
    {"mp", "绘制魔法", "是否绘制魔法", "魔法比例值"},
    {"atk", "绘制攻击", "是否绘制攻击力", "攻击力比例值"},
    {"def", "绘制防御", "是否绘制防御力", "防御力比例值"},
    {"mat", "绘制魔攻", "是否绘制魔法攻击", "魔法攻击比例值"},
    {"mdf", "绘制魔防", "是否绘制魔法防御", "魔法防御比例值"},
    {"agi", "绘制敏捷", "是否绘制敏捷度", "敏捷度比例值"},
    {"luk", "绘制幸运", "是否绘制幸运值", "幸运比例值"},
}};

/// One of the radar's two colours. The design holds it twice, as numbers for the editor and as an rgba text
/// for the game, and every change writes both.
class RadarColour
{
public:
    /// `name` is "中心色" or "边缘色".
    RadarColour(const Record &design, QString name) : m_design(design), m_name(std::move(name)) {}

    QColor colour() const;
    /// In percent.
    int opacity() const;
    void store(const QColor &colour, int opacity) const;

private:
    Record m_design;
    QString m_name;
};

} // namespace kiv::status
