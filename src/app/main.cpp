#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmere"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillmere"));
    window.resize(1380, 950);
    window.show();
    return app.exec();
}
