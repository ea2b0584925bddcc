/*
 * Lists the colour models, copies a chosen one over the operator's INI file and offers the window
 * that picks it. The window only records the number in the colour scheme when it closes; copying
 * the file is left to its caller, through aplica.
 */
#include "admin/screens/ModelosCores.h"

#include "core/screens/Estilo.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace ModelosCores {

// Numbers run from 1 without gaps and follow the list order. The window matches its buttons to
// this list by position, and the parameters screen takes the list's size as the highest valid
// number.
const QList<Modelo>& modelos()
{
    static const QList<Modelo> t = {
        {1, QStringLiteral("rb01"), QStringLiteral("Verde Escuro")},
        {2, QStringLiteral("rb02"), QStringLiteral("Azul Escuro")},
        {3, QStringLiteral("rb03"), QStringLiteral("Vermelho")},
        {4, QStringLiteral("rb04"), QStringLiteral("Amarelo Pastel")},
        {5, QStringLiteral("rb05"), QStringLiteral("Roxo")},
        {6, QStringLiteral("rb06"), QStringLiteral("Marrom")},
        {7, QStringLiteral("rb07"), QStringLiteral("Amarelo Ouro")},
        {8, QStringLiteral("rb08"), QStringLiteral("Verde Musgo")},
        {9, QStringLiteral("rb09"), QStringLiteral("Rosa")},
        {10, QStringLiteral("rb10"), QStringLiteral("Cinza Azulado")},
        {11, QStringLiteral("rb11"), QStringLiteral("Cinza")},
    };
    return t;
}

QString arquivoBackup(const QString& pastaUsuario)
{
    return QDir(pastaUsuario).filePath(QStringLiteral("Velmorawork.bkp"));
}

bool aplica(int numero, const QString& pastaUsuario, const QString& pastaPrograma)
{
    const QString ini = Geral::ArquivoIniUsuario(pastaUsuario);
    const QString bkp = arquivoBackup(pastaUsuario);
    bool ok = true;
    // An existing backup is never overwritten: after trying models 3 and then 5, it still holds
    // the file from before model 3.
    if (QFile::exists(ini) && !QFile::exists(bkp))
        ok = QFile::copy(ini, bkp);
    const QString modelo = Geral::ArquivoModelo(numero, pastaPrograma);
    if (!QFile::exists(modelo))
        return false;
    // QFile::copy refuses to overwrite an existing file, so the old INI has to go first.
    QFile::remove(ini);
    return QFile::copy(modelo, ini) && ok;
}

} // namespace ModelosCores

TfrmPadroes::TfrmPadroes(QWidget* parent, const QString& pastaPrograma) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPadroes"));
    setWindowTitle(QStringLiteral("Selecione um padrão"));
    auto* raiz = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    int i = 0;
    for (const ModelosCores::Modelo& m : ModelosCores::modelos()) {
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("img%1").arg(m.numero, 2, 10, QLatin1Char('0')));
        img->setFixedSize(133, 94);
        img->setPixmap(Geral::AmostraModelo(m.numero, pastaPrograma));
        auto* rb = new QRadioButton(m.caption, this);
        rb->setObjectName(m.radio);
        botoes << rb;
        // Four models per line, each taking two grid rows. For i = 5 the sample goes to row 2,
        // column 1, and its button to row 3, column 1.
        grade->addWidget(img, (i / 4) * 2, i % 4);
        grade->addWidget(rb, (i / 4) * 2 + 1, i % 4);
        ++i;
    }
    raiz->addLayout(grade);
    auto* fecha = new QPushButton(QStringLiteral("X"), this);
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    raiz->addWidget(fecha, 0, Qt::AlignRight);
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
    Geral::CriaFundo(this);
}

int TfrmPadroes::escolhido() const
{
    for (int i = 0; i < botoes.size(); ++i)
        if (botoes.at(i)->isChecked())
            return ModelosCores::modelos().at(i).numero;
    return 0;
}

// Both accept and reject end here, so a checked model is recorded however the dialog is closed.
// With none checked the scheme's values stay as they were.
void TfrmPadroes::done(int r)
{
    // The choice goes into the scheme's PADRAO and FUNDO; the caller applies it.
    if (const int n = escolhido()) {
        Geral::DefineValorCor(QStringLiteral("PADRAO"), QString::number(n));
        Geral::DefineValorCor(QStringLiteral("FUNDO"), QString::number(n));
    }
    QDialog::done(r);
}
