/*
 * Runs three registry screens, for generating sources, work instruments and measuring instruments,
 * on one shared base class. Each constructor takes the common profile from perfil, adds its titles
 * and its picker, passes it to configura and then builds its form on the record.
 * DescChecaAlteracao carries the description from the start of an edit to the checks and the write
 * of the save. The measuring instruments differ most: they have more fields and a picture, and no
 * mirror row in another table.
 */
#include "catalogues/screens/FontesInstrumentosCad.h"

#include "core/DMBase.h"
#include "core/screens/CaixaImagem.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace P = RegistryPesquisa;
namespace FI = FontesInstrumentos;
using FI::Tabela;

// Only stores the table. The base leaves configura to the derived constructors, since each has to
// complete the profile first.
TfrmCadastroFonteInstrumento::TfrmCadastroFonteInstrumento(TDMBase& dm, Tabela tabela, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_tabela(tabela)
{
}

// Builds the profile from m_tabela alone, so it can be called as soon as this base is constructed.
// The caller gets its own copy and may change it freely before configura.
RegistryScreen::Parametros TfrmCadastroFonteInstrumento::perfil() const
{
    const QString chave = FI::colunaChave(m_tabela);
    Parametros p;
    p.lista.tabela = FI::nomeTabela(m_tabela);
    p.lista.chave = { chave };
    p.gerador = FI::gerador(m_tabela);
    p.itens = { { QStringLiteral("Código"), chave, P::Comparacao::Maiuscula, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    // Index into p.itens: 1 is the description. aoMudarAba and escolheItem rely on the same order,
    // so the two items cannot be swapped on their own.
    p.itemInicial = 1;
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.vazioListaTudo = true;
    p.colunas = { { chave, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } };
    p.eliminacao = Eliminacao::Comum;
    p.duploCliqueAltera = true;
    p.resumoRelatorio = QStringLiteral("Total: %1");
    if (m_tabela != Tabela::InstrumentoMedicao) {
        // The row and its mirror in the other table, in one transaction.
        const Tabela t = m_tabela;
        // The table is captured by value, but DescChecaAlteracao is read through this when the
        // save runs, so the function passes on the description of the current edit and not the one
        // at construction.
        p.regras.grava = [this, t](zk::data::Connection& c, const QVariantMap& v, bool incluindo) {
            return FI::grava(c, t, v, incluindo, DescChecaAlteracao);
        };
    }
    return p;
}

QWidget* TfrmCadastroFonteInstrumento::primeiroCampo() const
{
    return dbeDescricao;
}

// Remembers the description as it was before any typing. The duplicate check and the write both
// receive it next to the new text.
void TfrmCadastroFonteInstrumento::aoAlterar()
{
    DescChecaAlteracao = registro().value(QStringLiteral("DESCRICAO")).toString();
}

void TfrmCadastroFonteInstrumento::aoMudarAba(int aba)
{
    // Tab 0 is the list. Setting a combo box to the index it already has emits no change signal,
    // so with the description already selected the list is reloaded directly.
    if (aba != 0)
        return;
    // Back on the list: the description's order, all rows.
    if (cbPesquisa()->currentIndex() != 1)
        cbPesquisa()->setCurrentIndex(1);
    else
        recarrega();
}

// Hands the rules to validaPelasRegras together with a function that names the field to go to.
// Whatever column a rule reports, that is the description, the one field checked here.
bool TfrmCadastroFonteInstrumento::validaGravacao()
{
    return validaPelasRegras(
        [this] {
            // The text is checked before the duplicate query. Generating sources skip that query;
            // the two instrument tables pass it whether the row is new or being changed.
            FI::validaDescricao(m_tabela, dbeDescricao->text());
            if (m_tabela != Tabela::Fonte)
                FI::validaDuplicado(conexao(), m_tabela, dbeDescricao->text(), incluindo(), DescChecaAlteracao);
        },
        [this](const QString&) { return dbeDescricao; });
}

// Generating sources -------------------------------------------------------

TfrmPPRAFonteGeradoraCad::TfrmPPRAFonteGeradoraCad(TDMBase& dm, QWidget* parent)
    : TfrmCadastroFonteInstrumento(dm, Tabela::Fonte, parent)
{
    // The order matters: the profile is completed, configura receives it by move, and only then is
    // the form built. p must not be used after the move.
    Parametros p = perfil();
    p.titulo = QStringLiteral("Cadastro de Fontes Geradoras");
    p.tituloVisualizador = QStringLiteral("Listagem de Fontes Geradoras");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE FONTES GERADORAS");
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_FONTE_GERADORA")).toInt(); };
    configura(std::move(p));
    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("PPRA_FONTE_GERADORA"), 1);
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição", .letters = zk::grid::Case::Upper });
}

// The box is not created in this class, so it is looked up by its object name; if there is none,
// the search simply keeps its setting.
void TfrmPPRAFonteGeradoraCad::aposAbrir()
{
    // The first searches match anywhere in the description.
    if (auto* qualquer = findChild<QCheckBox*>(QStringLiteral("cbQualquer")))
        qualquer->setChecked(true);
}

// Work instruments ---------------------------------------------------------

TfrmPPRAInstrumentoTrabalhoCad::TfrmPPRAInstrumentoTrabalhoCad(TDMBase& dm, QWidget* parent)
    : TfrmCadastroFonteInstrumento(dm, Tabela::InstrumentoTrabalho, parent)
{
    Parametros p = perfil();
    p.titulo = QStringLiteral("Cadastro de Instrumentos de Trabalho");
    p.tituloVisualizador = QStringLiteral("Listagem de Instrumentos de Trabalho");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE INSTRUMENTOS DE TRABALHO");
    // Runs when a row is chosen and fills what saida returns. The key column here is
    // ID_INSTRUMENTO, unlike ID_FONTE_GERADORA of the sources, and must match the key of the
    // screen's table.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_INSTRUMENTO")).toInt(); };
    configura(std::move(p));
    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("PPRA_INSTRUMENTO_TRABALHO"), 1);
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição", .letters = zk::grid::Case::Upper });
}

// Measuring instruments ----------------------------------------------------

TfrmPPRAInstrumentoMedicaoCad::TfrmPPRAInstrumentoMedicaoCad(TDMBase& dm, QWidget* parent)
    : TfrmCadastroFonteInstrumento(dm, Tabela::InstrumentoMedicao, parent)
{
    Parametros p = perfil();
    p.titulo = QStringLiteral("Cadastro de Instrumentos de Medição");
    p.tituloVisualizador = QStringLiteral("Listagem de Instrumentos de Medição");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE INSTRUMENTOS DE MEDIÇÃO");
    p.navegador = true;
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_INSTRUMENTO")).toInt(); };
    configura(std::move(p));
    using zk::grid::Case;
    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("PPRA_INSTRUMENTO_MEDICAO"), 2);
    // Assigned to the base's member because primeiroCampo and validaGravacao work through it;
    // without it they would hand out a null field.
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição", .letters = Case::Upper, .span = 2 });
    f.newRow();
    f.text({ .name = "dbeMarca", .column = "MARCA", .label = "Marca", .letters = Case::Upper });
    f.text({ .name = "dbeModelo", .column = "MODELO", .label = "Modelo", .letters = Case::Upper });
    f.text({ .name = "dbeNumeroAparelho",
        .column = "NUMERO_APARELHO",
        .label = "Número do Aparelho",
        .letters = Case::Upper });
    f.date({ .name = "dbeDataCalibracao", .column = "DATA_CALIBRACAO", .label = "Data da Calibração" });
    f.text({ .name = "dbeMetodologia", .column = "METODOLOGIA", .label = "Metodologia", .letters = Case::Upper });
    f.newRow();
    // The picture box works on the record's IMG_LAUDO column directly and is no field of the form
    // builder, so the two hooks below have to keep it up to date.
    m_laudo = new CaixaImagem(
        registro(), QStringLiteral("IMG_LAUDO"), QStringLiteral("Laudo"), QStringLiteral("Abrindo imagem ..."));
    f.add(m_laudo, QStringLiteral("Laudo do Certificado da Calibração"), 2);
}

// Redraws the picture for each record loaded; otherwise the certificate of the previous row would
// stay on screen.
void TfrmPPRAInstrumentoMedicaoCad::aoCarregarRegistro()
{
    m_laudo->mostra();
}

// The picture can be changed only while the row is in editing. When editing ends it is drawn again
// from the record, so that a cancelled change does not remain visible.
void TfrmPPRAInstrumentoMedicaoCad::aoMudarEstado(bool editando)
{
    m_laudo->setEditavel(editando);
    if (!editando)
        m_laudo->mostra();
}
