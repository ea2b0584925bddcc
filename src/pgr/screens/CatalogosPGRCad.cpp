/*
 * Builds three catalogue screens from one base that carries the shared list profile, the
 * description field, the validation and the deletion. Each derived constructor takes the profile
 * from perfil, adds its own titles and selection callback, hands it to configura and then calls
 * montaDescricao. The catalogue value given to the base decides which rows are refused and when
 * references are looked up. A chosen row is kept in m_escolhido, which the opener reads through
 * saida().
 */
#include "pgr/screens/CatalogosPGRCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace C = CatalogosPGR;
namespace P = RegistryPesquisa;

TfrmPGR_CatalogoBase::TfrmPGR_CatalogoBase(TDMBase& dm, C::Catalogo cat, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_cat(cat)
{
}

// Runs in the body of the derived constructors, when m_cat is already set, since the description
// item depends on it. The one key name serves as list key, code search and first column.
RegistryScreen::Parametros TfrmPGR_CatalogoBase::perfil(
    const QString& titulo, const QString& tabela, const QString& chave, const QString& gerador)
{
    Parametros p;
    p.titulo = titulo;
    p.lista.tabela = tabela;
    p.lista.chave = { chave };
    p.gerador = gerador;
    // The description of actions and criteria is a text blob: listed by code.
    const bool longa = m_cat != C::Catalogo::Perigos;
    // For hazards the description is compared as MaiusculaColacao and the last entry stays empty.
    // For actions and criteria it is compared as TextoLongo and the last entry names the key
    // column.
    p.itens = { { QStringLiteral("Código"), chave, P::Comparacao::Maiuscula, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"),
            longa ? P::Comparacao::TextoLongo : P::Comparacao::MaiusculaColacao, false, {},
            longa ? chave : QString() } };
    p.itemInicial = 1;
    // The 0 and 1 match the positions of the code and description entries above, so reordering
    // p.itens means changing this line too.
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = { { chave, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } };
    p.duploCliqueAltera = true;
    // Deletion is routed to eliminaCatalogo, which asks its own question and makes its own checks.
    p.eliminacaoPropria = [this] { eliminaCatalogo(); };
    return p;
}

void TfrmPGR_CatalogoBase::montaDescricao(const QString& tabela)
{
    Formulario f(binder(), areaManutencao(), conexao(), tabela, 1);
    dbmDescricao = f.memo({ .name = "dbmDescricao", .column = "DESCRICAO", .label = "Descrição" }, 8);
    // A plain text edit otherwise takes Tab as a character, and the keyboard could not leave the
    // field.
    dbmDescricao->setTabChangesFocus(true);
    auto* nota = new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"));
    nota->setObjectName(QStringLiteral("lCtrlEnter"));
    f.add(nota, QString());
}

QWidget* TfrmPGR_CatalogoBase::primeiroCampo() const
{
    // Null until montaDescricao has run, which each constructor does as its last step.
    return dbmDescricao;
}

bool TfrmPGR_CatalogoBase::validaGravacao()
{
    // The second callback ignores the field name it receives and answers the description for any
    // of them, as that is the one field montaDescricao creates for input.
    return validaPelasRegras(
        [this] { C::validaDescricao(dbmDescricao->toPlainText()); }, [this](const QString&) { return dbmDescricao; });
}

// Takes back an alteration that has just begun if the row may not be changed. The zero timer
// delays the closing of the action catalogue until control is back in the event loop, so this
// method and its callers finish first.
void TfrmPGR_CatalogoBase::aoAlterar()
{
    const QString recusa = C::recusaAlteracao(m_cat, registro().value(QStringLiteral("DESCRICAO")).toString());
    if (recusa.isEmpty())
        return;
    // The edit is left before the message appears, so the row is no longer being altered while the
    // user reads it.
    cancela();
    Dialogos::erro(recusa);
    // The action catalogue closes on its delivered row.
    if (m_cat == C::Catalogo::Acoes)
        QTimer::singleShot(0, this, &QDialog::reject);
}

// Checks run from cheap to costly: state of the screen, valid id, refused row, references,
// question. Any of them can end the deletion with the row untouched.
void TfrmPGR_CatalogoBase::eliminaCatalogo()
{
    if (editando() || lista().rowCount() == 0)
        return;
    const QVariantMap v = valoresDoRegistro();
    // A missing or non-numeric key converts to 0, which the test below turns away.
    const int id = v.value(parametros().lista.chave.first()).toInt();
    if (id <= 0)
        return;
    if (const QString r = C::recusaEliminacao(m_cat, v.value(QStringLiteral("DESCRICAO")).toString()); !r.isEmpty()) {
        Dialogos::erro(r);
        if (m_cat == C::Catalogo::Acoes)
            reject();
        return;
    }
    // Answers true both when a reference is found and when the lookup itself fails, so a check
    // that could not be made stops the deletion. It captures by reference and must not outlive
    // this method.
    const auto referida = [&] {
        QString r;
        if (!protege([&] { r = C::referencia(conexao(), m_cat, id); }))
            return true;
        if (!r.isEmpty())
            Dialogos::erro(r);
        return !r.isEmpty();
    };
    // Actions are checked before the question, hazards after it.
    if (m_cat == C::Catalogo::Acoes && referida())
        return;
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Confirma Eliminação de Registro?"),
            Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    if (m_cat == C::Catalogo::Perigos && referida())
        return;
    try {
        C::elimina(conexao(), m_cat, id);
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Eliminação não processada."));
        return;
    }
    // Reached after a successful delete alone; the failure path returns with the list as it was.
    recarrega();
}

// Actions -------------------------------------------------------------------

TfrmPGR_AcoesCad::TfrmPGR_AcoesCad(TDMBase& dm, QWidget* parent)
    : TfrmPGR_CatalogoBase(dm, C::Catalogo::Acoes, parent)
{
    Parametros p = perfil(QStringLiteral("PGR - Cadastro de Ações"), QStringLiteral("PGR_TAB_ACOES"),
        QStringLiteral("ID_ACAO"), QStringLiteral("CODIGO_PPRA_METAS_ATIV_RECOM"));
    p.tituloVisualizador = QStringLiteral("Listagem de Ações do PGR");
    p.tituloRelatorio = QStringLiteral("Listagem de Ações do PGR");
    p.resumoRelatorio = QStringLiteral("Total: %1");
    // saida() has no value until this callback runs, so an opener can tell a closed screen from a
    // chosen row.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_ACAO")).toInt(); };
    // The profile is moved away here, so anything to be set on p must come before this line.
    configura(std::move(p));
    montaDescricao(QStringLiteral("PGR_TAB_ACOES"));
}

// Hazards -------------------------------------------------------------------

TfrmPGR_Tab_Perigos::TfrmPGR_Tab_Perigos(TDMBase& dm, QWidget* parent)
    : TfrmPGR_CatalogoBase(dm, C::Catalogo::Perigos, parent)
{
    Parametros p = perfil(QStringLiteral("Cadastro de Perigos"), QStringLiteral("PGR_TAB_PERIGOS"),
        QStringLiteral("ID_CODIGO"), QStringLiteral("CODIGO_PGR_TAB_PERIG_FONT_RSC"));
    p.tituloVisualizador = QStringLiteral("Listagem de Perigos");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE PERIGOS");
    p.resumoRelatorio = QStringLiteral("Total de Registros: %1");
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_CODIGO")).toInt(); };
    configura(std::move(p));
    montaDescricao(QStringLiteral("PGR_TAB_PERIGOS"));
}

void TfrmPGR_Tab_Perigos::antesDeAbrir()
{
    // Hazards written by other means keep their numbers; a failure leaves
    // the generator as it was, and the save then says so.
    try {
        C::ajustaGeradorPerigos(conexao());
    } catch (const zk::Error&) {
    }
}

// Criteria ------------------------------------------------------------------

TfrmPGR_Tab_Criterios::TfrmPGR_Tab_Criterios(TDMBase& dm, const QString& tipo, QWidget* parent)
    : TfrmPGR_CatalogoBase(dm, C::Catalogo::Criterios, parent)
    , m_tipo(tipo.trimmed().isEmpty() ? C::kKindMonitoracao : tipo.trimmed())
{
    // By now m_tipo is settled: an empty or blank tipo became kKindMonitoracao, and any other was
    // trimmed, so " X " is kept as "X". The same value filters the list, picks the default rows
    // and marks new ones.
    Parametros p = perfil(QStringLiteral("Cadastro de Definições de Ações e Critérios para Monitoração da Exposição"),
        QStringLiteral("PGR_TAB_DEF_AC_CRIT_MONIT"), QStringLiteral("ID_CODIGO"),
        QStringLiteral("CODIGO_PGR_TAB_CRITERIOS"));
    // The list and its searches keep to the opener's kind.
    p.lista.condicoesFixas = QStringLiteral("TIPO = :TIPO");
    p.lista.parametros = { { QStringLiteral("TIPO"), m_tipo } };
    p.imprime = false;
    // Keeps the text of the row, where the other two catalogues keep its number.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("DESCRICAO")).toString(); };
    configura(std::move(p));
    montaDescricao(QStringLiteral("PGR_TAB_DEF_AC_CRIT_MONIT"));
}

// A failure is shown but not passed on, so it does not stop the opening.
void TfrmPGR_Tab_Criterios::antesDeAbrir()
{
    try {
        C::garanteCriteriosPadrao(conexao(), m_tipo);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void TfrmPGR_Tab_Criterios::novoRegistro(zk::data::DataSet& r)
{
    // Without the kind, a new row would not meet the fixed TIPO condition and would be missing
    // from the list after saving.
    r.setValue(QStringLiteral("TIPO"), m_tipo);
}
