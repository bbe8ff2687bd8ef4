#pragma once

#include "platform/paths.h"

#include <QLabel>

namespace kiv {

/// Shows a picture file. It always reads the file afresh; one that is missing or unreadable shows nothing.
///
/// Decoding is most of the work of opening a form, so it waits until the picture is shown or asked for.
class Picture : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ path)

public:
    enum class Fit {
        Natural, ///< 1:1; the widget takes the picture's size, and clips it if it is made smaller afterwards
        Stretched, ///< fills the widget
        Preview,   ///< scaled to fit with its proportions kept, on a sunken ground
    };

    Picture(ProgramFolder folder, Fit fit, QWidget *parent = nullptr);

    const ProgramFolder &folder() const { return m_folder; }

    /// The stored path of the file that this stands for, and that a swap replaces.
    const QString &path() const { return m_path; }
    void setPath(const QString &path);
    void reload() { showFile(m_path); }
    /// Shows another file, or none, while path() stays.
    void showFile(const QString &path);
    /// As showFile(), with the placeholder picture for a file that is missing.
    void showFileOrPlaceholder(const QString &path);

    const QPixmap &image() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPicture(const QRegion &region);
    const QPixmap &imageScaledTo(QSize size);

    ProgramFolder m_folder;
    Fit m_fit;
    QString m_path;
    mutable QByteArray m_undecoded;
    mutable QPixmap m_image;
    QPixmap m_scaled;
};

/// The picture in a file, whatever its extension says; null if there is none. Nothing is cached.
QPixmap loadPicture(const QString &realPath);

} // namespace kiv
