/*
 * Builds the common parts of the exam report filter forms and runs their work with shared error
 * handling. A form starts with moldura, adds its fields through grupo, marca and clientes, and
 * ends with rodape, which adds the buttons and the key handling. When it is confirmed,
 * protegeEspera can run the selection and segue decides whether there is a result to print.
 */
#include "exam_reports/screens/OpcoesTelaExames.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "exam_reports/FiltroRelatorio.h"
#include "platform/common/Error.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace OpcoesTelaExames {

// An inicial outside the list leaves no button checked, and checkedId then gives -1. With a null
// onde the box is created but not laid out, and the caller places it.
QButtonGroup* grupo(QWidget* pai, QBoxLayout* onde, const char* nome, const QString& titulo, const QStringList& itens,
    int inicial, bool emLinha)
{
    auto* box = new QGroupBox(titulo, pai);
    const QString n = QString::fromLatin1(nome);
    box->setObjectName(n);
    QBoxLayout* l = emLinha ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    // The box is made the group's parent on purpose: caixaDe finds the box through it.
    auto* g = new QButtonGroup(box);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), box);
        r->setObjectName(n + QString::number(i));
        r->setChecked(i == inicial);
        g->addButton(r, i);
        l->addWidget(r);
    }
    if (onde)
        onde->addWidget(box);
    return g;
}

// Works for groups made by grupo; a group with another kind of parent gives null.
QGroupBox* caixaDe(QButtonGroup* g)
{
    return qobject_cast<QGroupBox*>(g->parent());
}

QCheckBox* marca(QWidget* pai, QBoxLayout* onde, const char* nome, const QString& texto, bool marcada)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    if (onde)
        onde->addWidget(c);
    return c;
}

// Only zk::Error is handled here; any other exception passes on to the caller. The Aguarde call is
// made on both paths, and on failure it comes before the error dialog.
bool protegeEspera(const std::function<void()>& gera)
{
    try {
        gera();
        Geral::Aguarde(QString());
        return true;
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return false;
    }
}

QVBoxLayout* moldura(QDialog* tela, const char* nome, const QString& titulo)
{
    tela->setObjectName(QString::fromLatin1(nome));
    tela->setWindowTitle(titulo);
    return new QVBoxLayout(tela);
}

// Confirming does not close the form by itself; that is left to confirma. The form is the context
// of the connection, so confirma is not called once the form is gone.
void rodape(QDialog* tela, QVBoxLayout* v, const std::function<void()>& confirma)
{
    auto* h = new QHBoxLayout;
    h->addStretch();
    QPushButton* bbConfirma = botaoBarra(tela, h, "bbConfirma", QStringLiteral("&Confirma"));
    QPushButton* bbFecha = botaoBarra(tela, h, "bbFecha", QStringLiteral("Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    v->addLayout(h);
    QObject::connect(bbConfirma, &QPushButton::clicked, tela, confirma);
    QObject::connect(bbFecha, &QPushButton::clicked, tela, &QDialog::reject);
    NavegacaoTeclas::instalaNaJanela(tela, NavegacaoTeclas::Botoes::Movem);
    Geral::CriaFundo(tela);
}

QComboBox* clientes(Formulario& f, TDMBase& dm, const char* nome, bool comTodos, bool liga, QLabel** codigo)
{
    QComboBox* cb = f.options({ .name = QString::fromLatin1(nome), .label = QStringLiteral("Cliente") }, {});
    // The names as the lists cut them: 70 characters.
    cb->setMinimumContentsLength(70);
    QLabel* l = nullptr;
    if (codigo) {
        l = new QLabel(f.area());
        l->setObjectName(QStringLiteral("LabelCodCli"));
        l->setMinimumWidth(zk::grid::FormBuilder::widthFor(l, 7, true));
        f.add(l, QStringLiteral("Código"));
        *codigo = l;
    }
    // The result is ignored: if loading fails the message is shown and the list is still returned,
    // so callers always get a combo box.
    protegeEspera([&] { Geral::ProcessaComboBoxClientes(cb, comTodos, dm); });
    if (liga)
        Geral::LigaAoClienteSelecionado(cb, dm);
    if (l) {
        auto mostra = [cb, l] {
            const int id = cb->currentData().toInt();
            l->setText(id > 0 ? QString::number(id) : QString());
        };
        // Called once by hand because the signal reports later changes only. An entry whose id is
        // not above zero leaves the label blank.
        mostra();
        QObject::connect(cb, &QComboBox::currentIndexChanged, l, mostra);
    }
    return cb;
}

// Cancelling comes first: a cancelled run that also found nothing shows the cancelled message
// alone.
bool segue(bool cancelado, bool vazio)
{
    if (cancelado)
        Dialogos::informacao(RelatoriosExames::ProcessoCancelado, QStringLiteral("Atenção"));
    else if (vazio)
        Dialogos::informacao(RelatoriosExames::SemRegistros, QStringLiteral("Atenção"));
    return !cancelado && !vazio;
}

} // namespace OpcoesTelaExames
