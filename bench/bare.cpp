// kiv-bare BACKDROP PICTURE is the yardstick: the least Qt program that shows a Chinese label and drags a
// picture over a backdrop.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

class Draggable : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *event) override { m_grip = event->pos(); }
    void mouseMoveEvent(QMouseEvent *event) override { move(pos() + event->pos() - m_grip); }

private:
    QPoint m_grip;
};

} // namespace

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    // Named as in the editor, or the search for a font with Chinese letters would slow the yardstick down.
    QApplication::setFont(QFont("Noto Sans CJK SC"));

    QLabel backdrop;
    backdrop.setObjectName("bare");
    backdrop.setPixmap(QApplication::arguments().value(1));
    QLabel label("拖动图片", &backdrop);

    Draggable picture(&backdrop);
    picture.setObjectName("picture");
    picture.setPixmap(QApplication::arguments().value(2));
    picture.setGeometry(100, 100, 200, 200);

    backdrop.show();
    return QApplication::exec();
}
