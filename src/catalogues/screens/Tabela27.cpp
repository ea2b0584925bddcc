/*
 * Searches one code table by code or by description and keeps the code of the chosen row; a
 * derived screen adds the rewording of descriptions. The constructor turns a Tabela into the
 * parameters of RegistryScreen. Opening, typing and the standards list all lead to pesquisa(),
 * which builds the query and gives it to carregaLista(). Choosing a row fills m_escolhido, which
 * saida() returns. The Tabela stays in m_t because later searches still read it.
 */
#include "catalogues/screens/Tabela27.h"

#include "catalogues/Tabela27Procedimentos.h"
#include "core/DMBase.h"
#include "core/screens/Abas.h"
#include "core/screens/Formulario.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;

namespace {

P::Item itemCodigo(const SeletorESocial::Tabela& t)
{
    // Codes use the simple comparison whatever comparison the table asks for its descriptions; the
    // last value marks an integer column that is searched as text.
    return { t.itemCodigo, t.codigo, P::Comparacao::Simples, t.codigoNumerico };
}

P::Item itemDescricao(const SeletorESocial::Tabela& t)
{
    return { t.itemDescricao, t.descricao, t.comparacao };
}

} // namespace

SeletorESocial::SeletorESocial(
    TDMBase& dm, Tabela tabela, QWidget* parent, const std::function<void(Parametros&)>& ajusta)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_t(std::move(tabela))
{
    Parametros p;
    p.titulo = m_t.titulo;
    p.lista.tabela = m_t.tabela;
    p.lista.chave = { m_t.chave };
    p.lista.condicoesFixas = m_t.condicao;
    p.lista.parametros = m_t.parametros;
    // The order must stay: pesquisa() reads index 0 of "Procura por:" as the code and any other
    // index as the description.
    p.itens = { itemCodigo(m_t), itemDescricao(m_t) };
    p.itemInicial = 1;
    p.colunas = m_t.colunas;
    if (p.colunas.isEmpty())
        p.colunas = { { m_t.codigo, m_t.tituloCodigo, {}, Qt::AlignLeft | Qt::AlignVCenter, 110 },
            { m_t.descricao, m_t.tituloDescricao, {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true } };
    p.direito = [] { return false; }; // a picker: the list and the choice
    p.imprime = false;
    p.soLocaliza = true; // the family searches by its own rule: no "Filtro" options
    // Only this callback sets m_escolhido, so saida() stays empty until a row is chosen.
    p.selecao = [this](const QVariantMap& l) {
        m_escolhido = m_t.escolha ? m_t.escolha(l) : l.value(m_t.codigo).toString().trimmed();
    };
    p.pesquisaPropria = [this] { pesquisa(); };
    // Runs after the picker's values are set, so an editor's own right and rules replace them, and
    // before configura() takes the parameters over.
    if (ajusta)
        ajusta(p);
    configura(std::move(p));
    if (m_t.maiusculas)
        zk::grid::upperCaseEntry(mePesquisa());
    if (m_t.listaNRs) {
        // The standards list is offered, but no code table has a column to
        // restrict by it: every choice lists the same rows.
        m_nrs = new QComboBox(this);
        m_nrs->setObjectName(QStringLiteral("cbNRs"));
        m_nrs->addItem(QStringLiteral("Todas"));
        // Padded to two digits: 1 gives "01" and the last entry is "36".
        for (int i = 1; i <= 36; ++i)
            m_nrs->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        m_nrs->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_nrs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* rotulo = new QLabel(QStringLiteral("Selecionar por NRs:"), this);
        rotulo->setBuddy(m_nrs);
        areaFiltro()->addWidget(rotulo);
        areaFiltro()->addWidget(m_nrs, 0, Qt::AlignLeft);
        // Connected after the list is filled, because adding the first item already changes the
        // current index and would start a search during construction.
        connect(m_nrs, &QComboBox::currentIndexChanged, this, [this] { pesquisa(); });
    }
    // Hidden rather than left out, so a derived editor can show the ones it needs again.
    for (const char* b : { "bbInclui", "bbAltera", "bbElimina", "bbGrava", "bbCancela" })
        if (QPushButton* x = botao(QString::fromLatin1(b)))
            x->setVisible(false);
    pcEmpresa()->setTabVisible(1, false);
    Geral::MostraAbas(pcEmpresa());
}

void SeletorESocial::aposAbrir()
{
    // Without this reset, a text equal to the last one searched would be skipped and the list not
    // reloaded on opening.
    m_pesquisou = false;
    pesquisa();
}

void SeletorESocial::pesquisa()
{
    // Only the as-typed variant trims: in upper case " ab" becomes " AB" and keeps its blank, and
    // a single blank does not count as empty text.
    const QString texto = m_t.maiusculas ? mePesquisa()->text().toUpper() : mePesquisa()->text().trimmed();
    const QString nr = m_nrs ? m_nrs->currentText() : QString();
    // A new choice in "Procura por:" waits for the next text or standard.
    if (m_pesquisou && texto == m_ultimoTexto && nr == m_ultimoNR)
        return;
    const bool codigo = cbPesquisa()->currentIndex() == 0;
    const P::Item item = codigo ? itemCodigo(m_t) : itemDescricao(m_t);
    const QString prefixo = m_t.alias.isEmpty() ? QString() : m_t.alias + QLatin1Char('.');
    P::Consulta c;
    c.params = m_t.parametros;
    QStringList condicoes;
    // The parentheses keep an OR inside the fixed condition from mixing with the AND that joins
    // the search condition.
    if (!m_t.condicao.isEmpty())
        condicoes << QStringLiteral("(%1)").arg(m_t.condicao);
    const bool ok = protege([&] {
        if (!texto.isEmpty())
            condicoes << P::condicaoPadrao(item, P::padraoLike(texto, true), c.params, m_t.alias);
        // For table 27 with an empty text and "Descrição" chosen, this gives SELECT * FROM the
        // table ORDER BY DESCRICAO, with no WHERE. The single arg() call fills all markers in one
        // pass, so a percent sequence inside a condition is not taken for a marker.
        c.sql = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4%5")
                    .arg(m_t.selecionadas.isEmpty() ? QStringLiteral("*") : m_t.selecionadas,
                        m_t.origem.isEmpty() ? m_t.tabela : m_t.origem,
                        condicoes.isEmpty() ? QString()
                                            : QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND ")),
                        prefixo, item.coluna);
    });
    if (!ok)
        return;
    // Remembered only once the query was built: after a failure the same text is tried again
    // instead of being skipped as unchanged.
    m_pesquisou = true;
    m_ultimoTexto = texto;
    m_ultimoNR = nr;
    carregaLista(c);
}

TfrmeSocial_Tabela27::TfrmeSocial_Tabela27(TDMBase& dm, QWidget* parent)
    : SeletorESocial(
        dm,
        [] {
            // Fields not set here keep the defaults of Tabela: key ID_CODIGO, upper-case search
            // text and the standards list shown.
            Tabela t;
            t.titulo = QStringLiteral("Tabela 27 - Procedimentos Diagnósticos");
            t.tabela = Tabela27Procedimentos::kTabela;
            t.codigo = QStringLiteral("CODIGO");
            t.descricao = QStringLiteral("DESCRICAO");
            t.tituloDescricao = QStringLiteral("Procedimento");
            return t;
        }(),
        parent,
        [&dm, this](Parametros& p) {
            // Rewording a procedure is the exam catalogue's maintenance.
            p.direito = [&dm] { return dm.sessao().Direitos.VerifTiposExames; };
            // The enclosing function runs while the base class is still being constructed, before
            // m_descricaoAnterior exists. It may store `this`, but only the later save may read
            // the member.
            p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool) -> QVariant {
                return Tabela27Procedimentos::alteraDescricao(c, v, m_descricaoAnterior);
            };
        })
{
    // Undoes part of the base constructor's hiding. "bbInclui" and "bbElimina" stay hidden, so
    // rows can be reworded but not added or removed here.
    pcEmpresa()->setTabVisible(1, true);
    for (const char* b : { "bbAltera", "bbGrava", "bbCancela" })
        if (QPushButton* x = botao(QString::fromLatin1(b)))
            x->setVisible(true);
    Formulario f(binder(), areaManutencao(), conexao());
    // The code is shown, never edited.
    auto* codigo = new QLabel(areaManutencao());
    codigo->setObjectName(QStringLiteral("lCodigo"));
    binder().bind(codigo, QStringLiteral("CODIGO"));
    f.add(codigo, QStringLiteral("Código"));
    auto* descricao = f.memo({ .name = "dbmDescricao", .column = "DESCRICAO", .label = "Descrição" }, 6);
    associaCampo(QStringLiteral("DESCRICAO"), descricao);
    Geral::MostraAbas(pcEmpresa());
}

void TfrmeSocial_Tabela27::aoAlterar()
{
    // Taken when altering starts, before the user types, so that the save can hand
    // alteraDescricao() both the old description and the new values.
    m_descricaoAnterior = registro().value(QStringLiteral("DESCRICAO")).toString();
}
