// The start benchmark's reference: a program of its own that does no more
// than a login window needs and links nothing of the project (Qt's widgets
// and SQL modules only). It creates its QApplication, opens the database
// through Qt's Firebird driver, reads one row, and shows a dialog with a
// label and a line edit. Arguments: the database, then "--titulo" when the
// benchmark watches for the window's title from outside (the dialog then
// runs until the standard input closes) or nothing to print "pronto" once
// the dialog is exposed and end at once.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const bool exposicao = argv[argc - 1] != std::string("--titulo");
    QApplication app(argc, argv);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open())
        return 1;
    QString nome;
    {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT FIRST 1 NOME FROM OPERADORES ORDER BY ID_USUARIO")) && q.next())
            nome = q.value(0).toString();
    }
    QDialog d;
    d.setWindowTitle(QStringLiteral("Referência"));
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(QStringLiteral("Usuário:"), &d));
    l->addWidget(new QLineEdit(nome, &d));
    d.show();
    if (!exposicao) {
        auto* entrada = new QSocketNotifier(0, QSocketNotifier::Read, &app);
        QObject::connect(entrada, &QSocketNotifier::activated, &app, [] { QCoreApplication::exit(1); });
        return app.exec();
    }
    if (QTest::qWaitForWindowExposed(&d)) {
        std::fputs("pronto\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
    }
    return 1;
}
