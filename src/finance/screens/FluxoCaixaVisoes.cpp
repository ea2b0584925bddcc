/*
 * Fills three read-only dialogs entirely in their constructors, so what they show is fixed once
 * they are open. The apportionment and settlement views load the movement again by the row's code,
 * take the header's texts from the list's row and its two amounts from the loaded result, and then
 * fill a grid line by line. Small shared helpers give both views the same header and cells, and
 * give all three dialogs the same closing button.
 */
#include "finance/screens/FluxoCaixaVisoes.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/Caixa.h"
#include "finance/screens/PecasPagar.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Dates are shown day first, as in 05/03/2024; an invalid date formats to an empty text, so its
// field is blank.
const QString kData = QStringLiteral("dd/MM/yyyy");

// Adds a field that can be read and copied but not edited, and returns it so that the caller can
// adjust it further, as the header does to align its amounts to the right.
QLineEdit* leitura(Formulario& f, const char* nome, const char* rotulo, const QString& valor, int tamanho)
{
    QLineEdit* e = f.text({ .name = nome, .label = rotulo, .length = tamanho });
    e->setReadOnly(true);
    e->setText(valor);
    // Setting the text leaves the cursor at its end, which would scroll a long value; back at 0
    // the field shows its beginning.
    e->setCursorPosition(0);
    return e;
}

// The header both views share, bound to the list's row.
void cabecalho(Formulario& f, const Caixa::Linha& l, Moeda origem, Moeda pago)
{
    // The texts come from the list's row, while both amounts are passed in because each view works
    // them out from its own loaded result. The closing newRow lets the caller's next field start
    // on a fresh line.
    leitura(f, "edtVencimento", "Dt.Vcto.:", l.vencimento.toString(kData), 10);
    leitura(f, "edtDocumento", "Documento:", l.documento, 20);
    f.newRow();
    leitura(f, "edtOrigem", "Origem do Movimento:", l.origem(), 25);
    leitura(f, "edtPagamento", "Dt.Pagamento", l.lancamento.toString(kData), 10);
    f.newRow();
    leitura(f, "edtVlrOrigem", "Vlr.Origem:", origem.toTexto(), 16)->setAlignment(Qt::AlignRight);
    leitura(f, "edtVlrPago", "Vlr.Pago:", pago.toTexto(), 16)->setAlignment(Qt::AlignRight);
    f.newRow();
}

// The grid takes ownership of the item. The row must already exist, so callers set the row count
// before filling cells. Numbers are aligned to the right so that their decimals line up.
void celula(QTableWidget* g, int linha, int coluna, const QString& texto, bool numero = false)
{
    auto* i = new QTableWidgetItem(texto);
    if (numero)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(linha, coluna, i);
}

// Adds the button row at the end of the layout, so it has to be called after the other widgets for
// the button to sit at the bottom. Closing goes through reject, since these views have nothing to
// confirm.
void fecha(QDialog* d, QVBoxLayout* v)
{
    auto* botoes = new QHBoxLayout;
    v->addLayout(botoes);
    botoes->addStretch();
    auto* b = new QPushButton(QStringLiteral("&Fecha"));
    b->setObjectName(QStringLiteral("bbFecha"));
    b->setToolTip(QStringLiteral("Fecha"));
    botoes->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, d, &QDialog::reject);
}

} // namespace

TfrmFluxoCaixaLegenda::TfrmFluxoCaixaLegenda(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFluxoCaixaLegenda"));
    setWindowTitle(QStringLiteral("Legenda do Fluxo de Caixa"));
    auto* v = new QVBoxLayout(this);
    struct Item {
        const char* texto;
        const char* cor;
        QColor tinta;
        QColor fundo; // invalid: the window's
    };
    // Builds one titled box, with a row for each item: the meaning on the left and the colour's
    // name, painted in that colour, on the right. Texts are decoded as UTF-8 because they carry
    // accents.
    const auto grupo = [&](const char* titulo, std::initializer_list<Item> itens) {
        auto* g = new QGroupBox(QString::fromUtf8(titulo));
        auto* grid = new QGridLayout(g);
        int linha = 0;
        for (const Item& i : itens) {
            auto* texto = new QLabel(QString::fromUtf8(i.texto));
            auto* cor = new QLabel(QString::fromUtf8(i.cor));
            // The style is put together in pieces and closed by the brace added last. For "Contas
            // a Pagar" it reads color: #ff8000, then background: #000000 with its padding; an item
            // without a background skips that second piece.
            QString estilo = QStringLiteral("QLabel { font-weight: bold; color: %1; ").arg(i.tinta.name());
            if (i.fundo.isValid())
                estilo += QStringLiteral("background: %1; padding: 2px; ").arg(i.fundo.name());
            cor->setStyleSheet(estilo + QLatin1Char('}'));
            grid->addWidget(texto, linha, 0);
            // The row advances only here, after the left label has used it, so both labels share a
            // line.
            grid->addWidget(cor, linha++, 1);
        }
        v->addWidget(g);
    };
    const QColor marrom(128, 0, 0), marinho(0, 0, 128);
    grupo("Receita",
        { { "Contas a Receber (Contratos)", "AZUL MARINHO", marinho, {} },
            { "Entradas (Contratos)", "AZUL CELESTE", QColor(0, 0, 255), {} },
            { "ASO", "PRETO", QColor(Qt::black), {} } });
    grupo("Despesa",
        { { "Contas a Pagar", "ALARANJADO", QColor(255, 128, 0), QColor(Qt::black) },
            { "Multas e Juros", "VERMELHO", QColor(192, 0, 0), {} } });
    grupo("Dados específicos",
        { { "Registros oriundos de despesas", "BRANCO SOBRE MARROM", QColor(Qt::white), marrom },
            { "Registros oriundos de receitas", "BRANCO SOBRE AZUL MARINHO", QColor(Qt::white), marinho } });
    fecha(this, v);
    NavegacaoTeclas::instala(this);
}

TfrmFluxoCaixaCadVisRateio::TfrmFluxoCaixaCadVisRateio(TDMBase& dm, const Caixa::Linha& linha, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFluxoCaixaCadVisRateio"));
    setWindowTitle(QStringLiteral("Visualização do Rateio"));
    Caixa::Rateio r;
    // The movement is read again by its code instead of being rebuilt from the row. If the read
    // fails, r keeps its default state and the dialog is still built.
    Dialogos::protege([&] {
        auto& c = dm.dbTolvane();
        const int empresa = dm.sessao().IdEmpresaSel;
        r = Caixa::rateio(c, empresa, Caixa::carrega(c, empresa, linha.codigo));
    });
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    {
        Formulario f(area, dm.dbTolvane(), 2);
        cabecalho(f, linha, r.origem, r.pago);
        leitura(f, "edtHistorico", "Histórico:", linha.historico, 40);
        leitura(f, "edtConta", "Conta:", linha.conta, 40);
        f.newRow();
        leitura(f, "edtFornecedor", "Fornecedor:", linha.fornecedor, 50);
    }
    QTableWidget* g = PecasPagar::lista("dbgRateio",
        { QStringLiteral("Centro de Custo"), QStringLiteral("Rateio %"), QStringLiteral("Vlr.Pago"),
            QStringLiteral("Multas"), QStringLiteral("Juros"), QStringLiteral("Desconto"), QStringLiteral("Outros") });
    g->setRowCount(int(r.linhas.size()));
    for (int i = 0; i < r.linhas.size(); ++i) {
        const Caixa::LinhaRateio& x = r.linhas[i];
        celula(g, i, 0, x.centroCusto);
        // Brazilian format with two decimals and a comma, whatever the system's locale: 33.333 is
        // shown as 33,33.
        celula(g, i, 1, QLocale(QLocale::Portuguese, QLocale::Brazil).toString(x.porcento, 'f', 2), true);
        // The order must match the grid's headings from the third column on: k = 0 puts the amount
        // paid in column 2, and k = 4 puts the others in column 6.
        const Moeda valores[] = { x.pago, x.multa, x.juros, x.desconto, x.outros };
        for (int k = 0; k < 5; ++k)
            celula(g, i, 2 + k, valores[k].toTexto(), true);
    }
    v->addWidget(g, 1);
    fecha(this, v);
    resize(900, 460);
    NavegacaoTeclas::instala(this);
}

TfrmFluxoCaixaCadDetalhes::TfrmFluxoCaixaCadDetalhes(TDMBase& dm, const Caixa::Linha& linha, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFluxoCaixaCadDetalhes"));
    setWindowTitle(QStringLiteral("Detalhes do Lançamento"));
    Caixa::Detalhes d;
    // Works as in the apportionment view: a failed read leaves d in its default state, and the
    // window is built all the same.
    Dialogos::protege([&] {
        auto& c = dm.dbTolvane();
        const int empresa = dm.sessao().IdEmpresaSel;
        d = Caixa::detalhes(c, empresa, Caixa::carrega(c, empresa, linha.codigo));
    });
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    {
        Formulario f(area, dm.dbTolvane(), 2);
        cabecalho(f, linha, d.origem, d.pago);
        leitura(f, "edtCliente", "Cliente:", linha.fornecedor, 50);
    }
    QTableWidget* g = PecasPagar::lista("dbgDetalhes",
        { QStringLiteral("Histórico"), QStringLiteral("Centro de Custo"), QStringLiteral("Conta"),
            QStringLiteral("Vlr.Lcto."), QStringLiteral("Multa"), QStringLiteral("Juros"), QStringLiteral("Desconto"),
            QStringLiteral("Outros"), QStringLiteral("Situação") });
    g->setRowCount(int(d.linhas.size()));
    for (int i = 0; i < d.linhas.size(); ++i) {
        const Caixa::LinhaDetalhe& x = d.linhas[i];
        celula(g, i, 0, x.historico);
        celula(g, i, 1, x.centroCusto);
        celula(g, i, 2, x.conta);
        // Here three text columns come first, so the five amounts fill columns 3 to 7 and the
        // situation closes the row in column 8. A change to the headings must be matched in these
        // offsets.
        const Moeda valores[] = { x.valor, x.multa, x.juros, x.desconto, x.outros };
        for (int k = 0; k < 5; ++k)
            celula(g, i, 3 + k, valores[k].toTexto(), true);
        celula(g, i, 8, x.situacao);
    }
    // The stretch factor gives the grid the extra height when the window is enlarged or maximised,
    // while the header keeps its own.
    v->addWidget(g, 1);
    // The title bar maximises and restores it.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    fecha(this, v);
    resize(1000, 460);
    NavegacaoTeclas::instala(this);
}
