/*
 * Reads and writes one radar colour in a design record. Reading clamps the stored numbers, while
 * store() writes the numbers and the rgba text together so that the two forms agree.
 */
#include "editors/status/radar.h"

#include "core/values.h"

#include <algorithm>

namespace kiv::status {
namespace {

// Every stored design has green in the field that is named blue, and blue in the one named green.
constexpr auto red = "红";
constexpr auto green = "蓝";
constexpr auto blue = "绿";

} // namespace

QColor RadarColour::colour() const
{
    // QColor accepts components from 0 to 255, so a stored 300 is read as 255 and a stored -5 as
    // 0.
    const auto component = [this](const char *suffix) {
        return std::clamp(m_design.integer(m_name + suffix), 0, 255);
    };
    return {component(red), component(green), component(blue)};
}

int RadarColour::opacity() const
{
    return std::clamp(m_design.integer(m_name + "明度"), 0, 100);
}

void RadarColour::store(const QColor &colour, int opacity) const
{
    // The text takes the components in their true order; the exchanged names concern the number
    // fields alone. An opacity of 50 becomes an alpha of 0.5. With one decimal the text is coarser
    // than the whole percent stored beside it.
    const QString rgba = QString("rgba(%1,%2,%3,%4)")
                             .arg(colour.red())
                             .arg(colour.green())
                             .arg(colour.blue())
                             .arg(js::decimal(opacity / 100.0, 1));
    m_design.set({{m_name + red, colour.red()},
                  {m_name + green, colour.green()},
                  {m_name + blue, colour.blue()},
                  {m_name + "明度", opacity},
                  {"状态雷达" + m_name, rgba}});
}

} // namespace kiv::status
