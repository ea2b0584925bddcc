/*
 * Builds the vaccine maintenance screen on the shared registry pattern: the constructor sets the
 * list, search and delete rules, then lays out the fields over three tabs. The text fields and the
 * control check box are bound to the current row, but the two radio groups are not. Their values
 * travel by hand, from the row to the buttons in aoCarregarRegistro and back in antesDeGravar. The
 * description kept by aoAlterar is handed to the rule that validaGravacao runs.
 */
#include "catalogues/screens/VacinasCad.h"

#include "catalogues/VacinasRegras.h"
#include "catalogues/screens/CoresRiscos.h"
#include "core/DMBase.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;
namespace VR = VacinasRegras;

namespace {

const QString kTabela = QStringLiteral("VACINAS");

// A radio group of the choices, not bound to the row.
QGroupBox* grupoDeOpcoes(
    const QString& titulo, const QString& nome, const QStringList& opcoes, QButtonGroup*& botoes, QWidget* pai)
{
    // The new button group comes back through `botoes` and is owned by the box, so it lives as
    // long as the box. `opcoes` must hold at least one entry, because button 0 is dereferenced
    // below.
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    auto* l = new QVBoxLayout(g);
    botoes = new QButtonGroup(g);
    for (int i = 0; i < opcoes.size(); ++i) {
        auto* r = new QRadioButton(opcoes.at(i), g);
        r->setObjectName(nome + QString::number(i));
        // The button's id is its position in `opcoes`, and that id is what antesDeGravar stores.
        // Reordering the choices would therefore change the meaning of rows already saved.
        botoes->addButton(r, i);
        l->addWidget(r);
    }
    // One button is checked from the start, and an exclusive group keeps one checked, so
    // checkedId() does not answer -1 when the row is saved.
    botoes->button(0)->setChecked(true);
    return g;
}

} // namespace

TfrmVacinasCad::TfrmVacinasCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Vacinas");
    p.lista.tabela = kTabela;
    p.lista.chave = { QStringLiteral("ID_VACINA") };
    // The informative vaccines first.
    p.lista.ordemAntes = { QStringLiteral("MEDICINA_DO_TRABALHO") };
    p.gerador = QStringLiteral("CODIGO_VACINA");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("ID_VACINA"), P::Comparacao::Maiuscula, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    p.escolheItem = &VR::itemPesquisa;
    // Only the value 1 shows "Sim"; 0 and null both convert to something other than 1 and leave
    // the cell blank.
    p.colunas = { { QStringLiteral("MEDICINA_DO_TRABALHO"), QStringLiteral("SESMT"),
                      [](const QVariant& v) { return v.toInt() == 1 ? QStringLiteral("Sim") : QString(); },
                      Qt::AlignCenter, 60 },
        { QStringLiteral("ID_VACINA"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true },
        { QStringLiteral("DOENCA_QUE_PREVINE"), QStringLiteral("Doenças que Previne"), {},
            Qt::AlignLeft | Qt::AlignVCenter, 160 } };
    p.eliminacao = Eliminacao::Catalogo;
    p.perguntaEliminacao = QStringLiteral("Elimina o registro em referência?");
    // The rule gets the row's values by column name and passes on just the code. It captures
    // nothing, so it works on the connection it is given, not on the screen's.
    p.regras.elimina = [](zk::data::Connection& c, const QVariantMap& v) {
        VR::elimina(c, v.value(QStringLiteral("ID_VACINA")).toInt());
    };
    p.imprime = false;
    p.duploCliqueAltera = true;
    p.setasMovemLinha = true;
    configura(std::move(p));

    // Controlled vaccines in red on light yellow.
    grade()->setItemDelegate(new CoresRiscos::Delegado(
        [this](int linha) -> std::optional<CoresRiscos::Cor> {
            // Reads the stored number, not the "Sim" shown in the cell. Returning no colour leaves
            // the row with its ordinary look.
            if (lista().value(linha, QStringLiteral("MEDICINA_DO_TRABALHO")).toInt() != 1)
                return std::nullopt;
            return CoresRiscos::Cor { QColor(0xFF, 0xFF, 0x9F), QColor(0xFF, 0, 0) };
        },
        this));

    using zk::grid::Case;
    auto* topo = new QWidget(areaManutencao());
    areaManutencao()->layout()->addWidget(topo);
    // This form and the three below share one binder, connection and table, so the description and
    // the fields of all the tabs edit the same row.
    Formulario d(binder(), topo, conexao(), kTabela);
    dbeDescricao
        = d.text({ .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição", .letters = Case::Upper });

    pcVacina = new QTabWidget(areaManutencao());
    pcVacina->setObjectName(QStringLiteral("pcVacina"));
    areaManutencao()->layout()->addWidget(pcVacina);

    Formulario b(binder(),
        zk::grid::FormBuilder::scrollPage(pcVacina, QStringLiteral("Informações Básicas"), QStringLiteral("tsBasicas")),
        conexao(), kTabela, 2);
    b.memo({ .name = "dbmIndicacao", .column = "INDICACAO_DA_VACINACAO", .label = "Indicação da Vacinação:" }, 3);
    b.memo({ .name = "dbmContraIndicacao", .column = "CONTRA_INDICACAO", .label = "Contra Indicação:" }, 3);
    b.memo({ .name = "dbmAgenteImunizante", .column = "AGENTE_IMUNIZANTE", .label = "Agente Imunizante:" }, 3);
    b.memo({ .name = "dbmFormasContagio", .column = "FORMAS_CONTAGIO", .label = "Formas de Contágio:" }, 3);
    b.memo({ .name = "dbmFormasAplicacao", .column = "FORMAS_DE_APLICACAO", .label = "Formas de Aplicação:" }, 3);
    b.memo({ .name = "dbmImunidade", .column = "IMUNIDADE_PERIODICIDADE", .label = "Imunidade/Periodicidade:" }, 3);

    Formulario c(binder(),
        zk::grid::FormBuilder::scrollPage(
            pcVacina, QStringLiteral("Informações Complementares"), QStringLiteral("tsComplementares")),
        conexao(), kTabela, 2);
    c.memo({ .name = "dbmDoencaPrevine", .column = "DOENCA_QUE_PREVINE", .label = "Proteção contra:" }, 3);
    c.memo({ .name = "dbmFaixaEtaria", .column = "FAIXA_ETARIA", .label = "Faixa etária que atinge:" }, 3);
    c.memo({ .name = "dbmDosagem", .column = "DOSAGEM", .label = "Dosagem:" }, 3);
    c.memo({ .name = "dbmViaAdministracao", .column = "VIA_DE_ADMINISTRACAO", .label = "Via de Administração:" }, 3);
    c.memo({ .name = "dbmLocalAplicacao", .column = "LOCAL_DE_APLICACAO", .label = "Local de aplicação:" }, 3);
    c.memo({ .name = "dbmNumeroDoses", .column = "NUMERO_DE_DOSES_BASICA", .label = "Número de Doses:" }, 3);
    c.text({ .name = "dbeAgenteInfeccioso",
        .column = "AGENTE_INFECCIOSO",
        .label = "Agente Infeccioso",
        .length = 40,
        .letters = Case::Upper });
    c.text({ .name = "dbeIdadeVacinacao", .column = "IDADE_MINIMA", .label = "Idade para vacinação:", .length = 40 });
    c.text({ .name = "dbeIntervaloRecomendado",
        .column = "INTERVALO_RECOMENDADO",
        .label = "Intervalo entre doses: RECOMENDADO:",
        .length = 40,
        .letters = Case::Upper });
    c.text({ .name = "dbeIntervaloMinimo",
        .column = "INTERVALO_MINIMO",
        .label = "MÍNIMO:",
        .length = 40,
        .letters = Case::Upper });

    // The third page added, hence index 2 in aoMudarAba. Putting another page before it means
    // changing that index too.
    Formulario m(binder(),
        zk::grid::FormBuilder::scrollPage(
            pcVacina, QStringLiteral("Informações para Medicina do Trabalho"), QStringLiteral("tsMedicina")),
        conexao(), kTabela, 2);
    // The 1 given here is the value that the list's SESMT column and the colour delegate test for,
    // so the three places must agree.
    m.check({ .name = "dbcbControlar", .column = "MEDICINA_DO_TRABALHO", .label = "Controlar vacinação" }, 1, 0);
    m.newRow();
    m.number({ .name = "dbeIdadeMinima", .column = "MED_TRAB_IDADE_MINIMA", .label = "Idade Mínima:", .length = 3 });
    dbeIdadeMaxima = m.number(
        { .name = "dbeIdadeMaxima", .column = "MED_TRAB_IDADE_MAXIMA", .label = "Idade Máxima:", .length = 3 });
    m.number({ .name = "dbeIntervalo2", .column = "INTERVALO_DOSE02", .label = "Intervalo p/ 2ª Dose", .length = 5 });
    m.number({ .name = "dbeIntervalo3", .column = "INTERVALO_DOSE03", .label = "Intervalo p/ 3ª Dose", .length = 5 });
    m.newRow();
    // The same call fills both the box and `m_doses`: the box is what is laid out and enabled, the
    // button group is what is read and set.
    rgQtdDoses
        = grupoDeOpcoes(QStringLiteral("Qtd de Doses"), QStringLiteral("rgQtdDoses"), VR::opcoesDoses(), m_doses, this);
    rgReforco
        = grupoDeOpcoes(QStringLiteral("Reforço"), QStringLiteral("rgReforco"), VR::opcoesReforco(), m_reforco, this);
    m.add(rgQtdDoses, QString());
    m.add(rgReforco, QString());
    // The groups start disabled. The call must come after both are created, since it uses their
    // pointers without a test.
    aoMudarEstado(false);
}

QWidget* TfrmVacinasCad::primeiroCampo() const
{
    return dbeDescricao;
}

// Keeps the description as it was when the alteration began, because the field changes as the user
// types and validaGravacao needs the earlier text too.
void TfrmVacinasCad::aoAlterar()
{
    DescChecaAlteracao = registro().value(QStringLiteral("DESCRICAO")).toString();
}

void TfrmVacinasCad::aoCarregarRegistro()
{
    // A new row keeps what the groups show.
    if (registro().isEmpty() || incluindo())
        return;
    const auto marca = [](QButtonGroup* g, const QVariant& v) {
        // A button's id equals its position, so the stored number picks the button directly, after
        // being held within the group. With three choices, a stored 7 checks button 2, a negative
        // number checks button 0, and so does null, which converts to 0. Without the limit,
        // button() would return null and the next line would dereference it.
        const int i = qBound(0, v.toInt(), int(g->buttons().size()) - 1);
        g->button(i)->setChecked(true);
    };
    marca(m_doses, registro().value(QStringLiteral("QTD_DOSES")));
    marca(m_reforco, registro().value(QStringLiteral("DTD_REFORCOS")));
}

// The radio groups are outside the binder, so their enabling follows the editing state here.
void TfrmVacinasCad::aoMudarEstado(bool editando)
{
    rgQtdDoses->setEnabled(editando);
    rgReforco->setEnabled(editando);
}

void TfrmVacinasCad::aoMudarAba(int aba)
{
    // On arriving at tab 1 the screen opens the occupational-health page and sets the radio groups
    // again from the current row. While a row is being included, aoCarregarRegistro returns early
    // and the groups stay as they are.
    if (aba == 1) {
        pcVacina->setCurrentIndex(2);
        aoCarregarRegistro();
    }
}

// The first lambda runs the rule on the text now in the field, together with the description kept
// by aoAlterar. The second answers with the description field whatever column name it receives,
// that being the one field this rule is given.
bool TfrmVacinasCad::validaGravacao()
{
    return validaPelasRegras(
        [this] { VR::validaVacina(conexao(), dbeDescricao->text(), incluindo(), DescChecaAlteracao); },
        [this](const QString&) { return dbeDescricao; });
}

// Completes the row with what the binder does not supply. The maximum age passes through its rule
// first, with an empty one arriving as 0. Then the checked positions go into the same two columns
// that aoCarregarRegistro reads, so a change to either method must be matched in the other.
void TfrmVacinasCad::antesDeGravar()
{
    auto& r = registro();
    r.setValue(QStringLiteral("MED_TRAB_IDADE_MAXIMA"),
        VR::idadeMaximaGravada(r.value(QStringLiteral("MED_TRAB_IDADE_MAXIMA")).toInt()));
    r.setValue(QStringLiteral("QTD_DOSES"), m_doses->checkedId());
    r.setValue(QStringLiteral("DTD_REFORCOS"), m_reforco->checkedId());
}
