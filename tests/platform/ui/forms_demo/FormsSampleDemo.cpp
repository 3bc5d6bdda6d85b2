// Shows the sample form page in a window, to look at how form pages lay out.

#include "platform/ui/forms/SampleFormEditor.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Sample form page");
    new QVBoxLayout(&window);
    quillmere::platform::sample::SampleFormEditor editor;
    editor.createPartControl(&window);
    const QStringList arguments = app.arguments();
    window.resize(arguments.size() > 2 ? QSize(arguments[1].toInt(), arguments[2].toInt())
                                       : QSize(1400, 900));
    window.show();
    return app.exec();
}
