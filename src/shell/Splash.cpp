/*
 * Builds the two start-up windows as frameless splash widgets with fixed sizes, centred labels and
 * a dark background. Each constructor creates its labels through one helper, sets the size and
 * only then centres itself. The second window can have its company lines filled again later, and
 * its tax number passes through the formatter each time.
 */
#include "shell/Splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
void centra(QWidget* w)
{
    // Needs the final size, so callers resize first. A 460x220 window on a 1920x1040 area starting
    // at 0,0 has its centre at 959,519 and moves to 729,409. Without a primary screen the window
    // stays where it is.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        w->move(tela->availableGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
}

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto, int tamanho)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: white; font-size: %1px; font-weight: bold;").arg(tamanho));
    return l;
}
} // namespace

TfrmSplashInf::TfrmSplashInf() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplashInf"));
    // The selector repeats the object name set above, so both must change together; it also keeps
    // the background off the child labels.
    setStyleSheet(QStringLiteral("QWidget#frmSplashInf { background-color: #1A3E6E; }"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(rotulo(this, "lLogo", QStringLiteral("VELMORAWORK"), 36));
    lay->addWidget(rotulo(this, "lSubtitulo", QStringLiteral("O Software de Saúde e Segurança do Trabalhador"), 14));
    resize(460, 220);
    centra(this);
}

TfrmSplash::TfrmSplash(const QString& versao, const QString& empresa, const QString& cnpj)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setStyleSheet(QStringLiteral("QWidget#frmSplash { background-color: #1A3E6E; }"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(rotulo(this, "lLogo", QStringLiteral("VELMORAWORK"), 36));
    lVersao = rotulo(this, "lVersao", QStringLiteral("Versão ") + versao, 14);
    LabelNomeEmpresa = rotulo(this, "LabelNomeEmpresa", QString(), 14);
    LabelCNPJ = rotulo(this, "LabelCNPJ", QString(), 12);
    // Writes through LabelNomeEmpresa and LabelCNPJ, so both must exist by now.
    mostraEmpresa(empresa, cnpj);
    lProcessando = rotulo(this, "lProcessando", QString(), 12);
    lay->addWidget(lVersao);
    lay->addWidget(LabelNomeEmpresa);
    lay->addWidget(LabelCNPJ);
    lay->addWidget(lProcessando);
    resize(460, 260);
    centra(this);
}

void TfrmSplash::mostraEmpresa(const QString& empresa, const QString& cnpj)
{
    LabelNomeEmpresa->setText(empresa);
    const QString doc = formataDocumento(cnpj.trimmed());
    LabelCNPJ->setText(doc.isEmpty() ? QString() : QStringLiteral("CNPJ: ") + doc);
}

QString TfrmSplash::formataDocumento(const QString& d)
{
    // Only length is tested below, not digits: "12345678901" gives "123.456.789-01" and
    // "12345678000195" gives "12.345.678/0001-95".
    if (d.contains(u'/'))
        return d;
    if (d.size() == 11)
        return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
    if (d.size() == 14)
        return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
    return d;
}
