/*
 * Builds the filter dialog and keeps its output current: a change in a box runs ProcessaFiltro,
 * which hands the texts to FiltroFicha::processa and stores the result in two dynamic properties
 * and the read-only summary. Box order matters throughout, with the detailed boxes first and the
 * global one last, at index kCampos, both in that call and in the remembered list. The list is
 * shared by the whole process: the destructor writes it and the next constructor reads it.
 */
#include "medical_record/screens/FiltroFichaDialogo.h"

#include "core/screens/Estilo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// What was typed last, offered again while the program runs.
QStringList& ultimas()
{
    static QStringList t;
    return t;
}

// Adds box i to the layout with its caption above it. The object name counts from one in two
// digits, so i = 0 gives mCampo01 and i = 9 gives mCampo10.
QPlainTextEdit* caixa(QWidget* pai, QVBoxLayout* v, int i)
{
    auto* l = new QLabel(FiltroFicha::legenda(i), pai);
    auto* e = new QPlainTextEdit(pai);
    e->setObjectName(QStringLiteral("mCampo%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    e->setFixedHeight(44);
    e->setTabChangesFocus(true);
    l->setBuddy(e);
    v->addWidget(l);
    v->addWidget(e);
    return e;
}

} // namespace

TfrmFiltroFicha::TfrmFiltroFicha(TDMBase&, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmFiltroFicha"));
    setWindowTitle(QStringLiteral("Filtrar registros de empregados por dados da Ficha Médica"));
    auto* v = new QVBoxLayout(this);
    auto* colunas = new QHBoxLayout;
    v->addLayout(colunas, 1);

    auto* detalhada = new QGroupBox(QStringLiteral("Pesquisa Detalhada"), this);
    auto* dv = new QVBoxLayout(detalhada);
    auto* rolagem = new QScrollArea(detalhada);
    rolagem->setWidgetResizable(true);
    auto* pagina = new QWidget(rolagem);
    auto* pv = new QVBoxLayout(pagina);
    for (int i = 0; i < CondicoesFicha::kCampos; ++i)
        caixas[i] = caixa(pagina, pv, i);
    rolagem->setWidget(pagina);
    dv->addWidget(rolagem);
    colunas->addWidget(detalhada, 7);

    auto* direita = new QVBoxLayout;
    auto* global = new QGroupBox(QStringLiteral("Pesquisa Global"), this);
    auto* gv = new QVBoxLayout(global);
    caixas[CondicoesFicha::kCampos] = caixa(global, gv, CondicoesFicha::kCampos);
    caixas[CondicoesFicha::kCampos]->setObjectName(QStringLiteral("mGlobal"));
    direita->addWidget(global);
    auto* lFiltro = new QLabel(QStringLiteral("Filtro"), this);
    mFiltro = new QPlainTextEdit(this);
    mFiltro->setObjectName(QStringLiteral("mFiltro"));
    mFiltro->setReadOnly(true);
    lFiltro->setBuddy(mFiltro);
    direita->addWidget(lFiltro);
    direita->addWidget(mFiltro, 1);
    colunas->addLayout(direita, 5);

    auto* h = new QHBoxLayout;
    h->addStretch();
    bbLimpar = new QPushButton(QStringLiteral("&Limpar Filtro"), this);
    bbLimpar->setObjectName(QStringLiteral("bbLimpar"));
    bbFiltrar = new QPushButton(QStringLiteral("&Filtrar"), this);
    bbFiltrar->setObjectName(QStringLiteral("bbFiltrar"));
    h->addWidget(bbLimpar);
    h->addWidget(bbFiltrar);
    h->addStretch();
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    h->addWidget(bbFecha);
    v->addLayout(h);

    const QStringList antes = ultimas();
    for (int i = 0; i < FiltroFicha::kCaixas; ++i) {
        // The list is empty until a first dialog has been destroyed. Each text goes in before its
        // signal is connected, so restoring does not run the filter once per box; the single call
        // further down covers them all.
        if (i < antes.size())
            caixas[i]->setPlainText(antes[i]);
        connect(caixas[i], &QPlainTextEdit::textChanged, this, [this] { ProcessaFiltro(); });
    }
    connect(bbFiltrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbLimpar, &QPushButton::clicked, this, [this] { limpa(); });
    ProcessaFiltro();
    Geral::CriaFundo(this);
    resize(1000, 620);
}

// The boxes still exist while this body runs, since QWidget deletes its children afterwards. The
// texts are kept whichever way the dialog was closed.
TfrmFiltroFicha::~TfrmFiltroFicha()
{
    QStringList t;
    for (QPlainTextEdit* c : caixas)
        t << c->toPlainText();
    ultimas() = t;
}

void TfrmFiltroFicha::ProcessaFiltro()
{
    QStringList textos;
    for (QPlainTextEdit* c : caixas)
        textos << (c ? c->toPlainText() : QString());
    const FiltroFicha::Resultado r = FiltroFicha::processa(textos);
    setProperty("condicoes", QVariant::fromValue(r.condicoes));
    setProperty("resumo", r.resumo.join(QLatin1Char('\n')));
    if (mFiltro)
        mFiltro->setPlainText(r.resumo.join(QLatin1Char('\n')));
}

void TfrmFiltroFicha::limpa()
{
    for (QPlainTextEdit* c : caixas) {
        // Without the blocker each clear would rebuild the filter from a half-emptied set; the one
        // call after the loop publishes the final state.
        const QSignalBlocker b(c);
        c->clear();
    }
    ProcessaFiltro();
}
