#pragma once

#include <QDir>
#include <QImage>

namespace art {

/// The program folder into which pictures are saved. A failure throws std::runtime_error.
class Output
{
public:
    explicit Output(const QString &folder) : m_folder(folder) {}

    /// Saves at a path such as "img/logo.png", making its folders. The suffix chooses the format.
    void save(const QString &path, const QImage &image) const;

    /// Saves a picture of the game: `path` is relative to test/www/img.
    void saveGame(const QString &path, const QImage &image) const { save("test/www/img/" + path, image); }

private:
    QDir m_folder;
};

} // namespace art
