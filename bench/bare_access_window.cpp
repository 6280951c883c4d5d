// The reference of the start benchmark: a bare Qt Widgets program that links
// Qt only and shows a window like the access window (a heading, two labels, a
// password field, two buttons). It prints "drawn" once the window's first
// frame is complete and ends at once.
#include "FirstFrame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Accesso"));
    window.setFixedSize(434, 419);
    auto* layout = new QVBoxLayout(&window);
    auto* heading = new QLabel(QStringLiteral("Accesso al programma"), &window);
    QFont big = heading->font();
    big.setPointSize(18);
    big.setBold(true);
    heading->setFont(big);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(QStringLiteral("E' possibile proteggere l'accesso al programma"), &window));
    layout->addWidget(new QLabel(QStringLiteral("Immettere la password e premere OK."), &window));
    auto* password = new QLineEdit(&window);
    password->setEchoMode(QLineEdit::Password);
    layout->addWidget(password);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("OK"), &window));
    buttons->addStretch(1);
    buttons->addWidget(new QPushButton(QStringLiteral("Esci"), &window));
    layout->addLayout(buttons);
    window.show();
    password->setFocus();
    bench_support::FirstFrame frame;
    window.installEventFilter(&frame);
    return application.exec();
}
