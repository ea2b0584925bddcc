#pragma once
// The registry screen: the one modal form that almost every Cad screen is.
// A listing tab lists a table in pages (grid `dbgManut`), searched through
// "Procura por:" / "Texto a procurar:" and the "Filtro" options; a
// maintenance tab includes, alters, deletes, saves and cancels one record
// of that table, with the buttons following the record's state and the tab
// locked while a record is edited or when the operator lacks the right.
// It also owns the keys, copy and paste of the search text, the closed
// search ("&Busca", the Right arrow, a row limit, the not-found message), the
// navigation buttons, printing of the list (through a hook) and selection
// for pickers.
//
// A screen derives from it, states its Parametros in its constructor
// (configura), puts its editor into areaManutencao() bound through
// binder(), and overrides only the hooks where it differs: validations,
// reference checks before a delete, new-row values, the printed list. The
// SQL lives in RegistryPesquisa and the screens' rules units; a database
// failure while saving or deleting is shown and leaves the record as it was.

#include "core/RegistryPesquisa.h"
#include "core/screens/Telas.h"
#include "platform/grid/PagedQueryModel.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace Ui {
class RegistryScreen;
}
namespace zk {
class DbError;
class Error;
class ValidationError;
}
namespace zk::data {
class Connection;
class DataSet;
}
namespace zk::grid {
class DataGrid;
class FieldBinder;
}

class RegistryScreen : public QDialog {
    Q_OBJECT
public:
    enum class Eliminacao {
        Catalogo, // "Deseja realmente eliminar este registro?", No as default
        Comum,    // reference checks, then "Confirma Eliminação de Registro?"
    };

    // The list a screen hands to the printing hook.
    struct ListaImpressao {
        QString tituloVisualizador; // "Listagem do CNAE"
        QString tituloRelatorio;    // "LISTAGEM DO CNAE"
        QStringList colunas;        // column titles
        struct Linha {
            QString grupo; // group header; empty for ungrouped lists
            QStringList valores;
        };
        QVector<Linha> linhas;
        QString resumo; // "Total: 12"
    };
    using Impressao = std::function<void(QWidget* parent, const ListaImpressao& lista)>;

    // The rules of a screen's save and delete, as functions of the
    // connection and the edited values (the widget-free rules units).
    struct Regras {
        // Checks and writes the edited values in one transaction and returns
        // the record's key: the value of the first key column, or a map of
        // the key columns. Refuses with zk::ValidationError, or fails with
        // zk::ConflictError (another desk changed the row) or zk::Error;
        // nothing is written then. Empty: the record is posted.
        std::function<QVariant(zk::data::Connection&, const QVariantMap& valores, bool incluindo)> grava;
        // Deletes the record shown; throws zk::Error with the reason.
        // Empty: the record is removed.
        std::function<void(zk::data::Connection&, const QVariantMap& valores)> elimina;
        QString espera = QStringLiteral("Gravando Dados..."); // the wait window's text while saving
        QString esperaEliminacao; // the wait window's text while deleting; empty: none
    };

    // The closed search: the list stays empty until "&Busca" (or Enter in the
    // search box or on "Procura por:", or the Right arrow at the end of the
    // box or on the item) searches the typed text; typing alone does not search, and emptying the box empties
    // the list again. Without it the button is hidden and the Right arrow
    // runs the open search of the text at once. Either way a search that
    // finds nothing says `naoEncontrado`.
    struct BuscaFechada {
        bool fechada = false;
        QString botao = QStringLiteral("&Busca"); // the button's text
        // At most this many rows, the first by the item's column (a table of
        // one key column); 0: every match.
        int limite = 0;
        QString naoEncontrado = QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>");
        QString espera; // the wait window's text while searching; empty: none
        // The item a searched text uses (code for digits, say); empty: the
        // one chosen in "Procura por:".
        std::function<int(const QString& texto)> item;
        // Whether the closed search matches anywhere in the column; empty:
        // the "Qualquer posição" option.
        std::function<bool(int item)> qualquerPosicao;
    };

    struct Parametros {
        QString titulo;
        RegistryPesquisa::Lista lista;
        QList<RegistryPesquisa::Item> itens; // "Procura por:"
        int itemInicial = 0;
        // Code-or-description switch: the item for a typed text; empty: none.
        std::function<int(const QString& texto)> escolheItem;
        // Emptying the search box of the open search lists every row again
        // (the catalogues); otherwise the list keeps what the last search left.
        bool vazioListaTudo = false;
        QString dicaPesquisa; // hint beside the search box
        QList<zk::grid::Column> colunas;
        std::function<bool()> direito; // the screen's right; empty: granted
        QString gerador;               // generator of the first key column; empty: typed code
        Eliminacao eliminacao = Eliminacao::Comum;
        // Reference checks of the common delete, in order, on the first key.
        QList<RegistryPesquisa::Referencia> referencias;
        bool confirmaAntesDasReferencias = false;
        // The delete's own question, titled "Cuidado", with "Não" as the
        // default; empty: the pattern's.
        QString perguntaEliminacao;
        // The question made from the row to delete; when set it replaces perguntaEliminacao.
        std::function<QString(const QVariantMap& registro)> perguntaDaEliminacao;
        bool fechaAposEliminar = false;
        bool copiarColar = false;
        bool navegador = false;
        bool imprime = true;
        bool duploCliqueAltera = false; // double click / Enter opens the record for alteration
        bool setasMovemLinha = false;   // Up/Down that focus the grid also move it
        // The search only moves within the full list: no "Filtro" options.
        bool soLocaliza = false;
        QString tituloVisualizador, tituloRelatorio;
        QString resumoRelatorio = QStringLiteral("Total de Registros: %1");
        QList<zk::grid::Column> colunasRelatorio; // empty: the grid's
        // What "&Seleção" stores from the current row.
        std::function<void(const QVariantMap& linha)> selecao;
        Regras regras;
        // The "&Cancela" button asks this first (cancela() itself does not);
        // empty: it cancels at once.
        std::function<bool()> confirmaCancelamento;
        // "&Elimina" and "&Imprime" open another window instead (a delete
        // with its own cascade, a report with its own options); empty: the
        // pattern's.
        std::function<void()> eliminacaoPropria;
        std::function<void()> impressaoPropria;
        BuscaFechada busca;
        // A list the pattern cannot state (joins, its own locate): runs
        // instead of the pattern's search when the text or the item changes
        // in the open search, and on "&Busca"; the screen loads lista().
        std::function<void()> pesquisaPropria;
    };

    RegistryScreen(zk::data::Connection& conexao, QWidget* parent = nullptr);
    ~RegistryScreen() override;

    // Printing hook: the screen's, else the program's, else a message that
    // printing comes with the report engine.
    static void setImpressaoPadrao(Impressao impressao);
    void setImpressao(Impressao impressao) { m_impressao = std::move(impressao); }

    // Pickers make "&Seleção" visible before showing the screen.
    void mostraSelecao(bool visivel);
    // The opening of a registry screen as a picker ("&Seleção" shown).
    static Telas::Abertura comoSeletor();
    // Opens the screen `chave` names as a picker; what was chosen, or nothing.
    template <class S> static std::optional<S> escolhe(const Telas::Chave<Telas::Nada, S>& chave, QWidget* parent)
    {
        return Telas::abre(chave, parent, comoSeletor());
    }

    // Pattern actions, as the buttons run them.
    void inclui();
    void altera();
    void elimina();
    // The screen's checks, then the record's texts against their columns (a
    // text too long or with a character outside WIN1252 is refused named by
    // its label, mostraErroGravacao, also when it made a check fail in SQL),
    // then the save.
    void grava();
    void cancela();
    void imprime();
    void seleciona();
    void copiar();
    void colar();
    void navega(int comando); // 0 first, 1 preceding, 2 next, 3 last
    // "&Busca": the closed search of the typed text, or the open one run
    // again; says so when nothing is found.
    void busca();

    // State.
    QString NomeCampo() const { return m_nomeCampo; }
    bool AtivaPagina() const { return m_ativaPagina; }
    bool editando() const;
    bool incluindo() const;
    zk::grid::PagedQueryModel& lista() { return *m_modelo; }
    zk::data::DataSet& registro() { return *m_registro; }
    int linhaAtual() const;
    zk::grid::DataGrid* grade() const;
    RegistryPesquisa::Consulta consultaAtual() const { return m_consulta; }

    void done(int r) override;

protected:
    void configura(Parametros parametros);
    const Parametros& parametros() const { return m_p; }
    zk::data::Connection& conexao() { return m_conexao; }
    zk::grid::FieldBinder& binder() { return *m_binder; }
    QWidget* areaManutencao() const;
    QVBoxLayout* areaFiltro() const; // beside the "Filtro" group
    QComboBox* cbPesquisa() const;
    QLineEdit* mePesquisa() const;
    QTabWidget* pcEmpresa() const;
    QPushButton* botao(const QString& nome) const;
    // "&Busca", in the search's grid; a screen may lay it out elsewhere.
    QPushButton* botaoBusca() const { return m_bbBusca; }
    // The closed search as known only at opening (an operator's setting).
    void defineBuscaFechada(bool fechada);
    void anexaCopiarColar(QWidget* w);
    // A row of the maintenance area: the widgets side by side, then a stretch.
    static QWidget* linha(QWidget* pai, const QList<QWidget*>& widgets);

    // Reloads the full list (fixed conditions, ordered by NomeCampo).
    void recarrega();
    // Loads the list from a statement of the screen's own (an order no
    // search item gives); the next search replaces it.
    void carregaLista(const RegistryPesquisa::Consulta& c) { carrega(c); }
    void mostraAba(int aba); // 0 listing, 1 maintenance, when the lock allows
    void focaPrimeiroCampo();
    // Runs `f`, showing a zk::Error as an "Erro" box; false when it failed.
    bool protege(const std::function<void()>& f);
    // The record's columns and values.
    QVariantMap valoresDoRegistro() const;

    // Prints a list through the printing hook, as "&Imprime" does; for a
    // screen whose own options window (impressaoPropria) builds the list.
    void imprimeLista(const ListaImpressao& lista, QWidget* pai = nullptr);
    // Shows a save that failed ("Não foi possível gravar o registro."): an
    // error about one column (a zk::DbError with field(): text the database
    // cannot hold, a text too long, a required value, a duplicate key) is
    // named by the field's label and the focus goes to the field, on its own
    // tab. grava() uses it; a screen with its own save calls it from its
    // catch block, and maps its own columns in campoDaColuna/rotuloDaColuna.
    void mostraErroGravacao(const zk::Error& e);
    // The widget and the label of a column of the record: the widget named
    // by associaCampo, else the binder's (FieldBinder::widget/label).
    virtual QWidget* campoDaColuna(const QString& coluna) const;
    // The box that stands for `coluna` in refusals and failed saves (a
    // column no box binds, or a box of its own).
    void associaCampo(const QString& coluna, QWidget* campo);
    virtual QString rotuloDaColuna(const QString& coluna) const;
    // Shows a refusal of the rules: the corrections go into the record, then
    // aoRecusarGravacao, the message, and the focus on its field's widget.
    // `campo` stands for the field's widget when given.
    void mostraRecusa(const zk::ValidationError& e, QWidget* campo = nullptr);
    // Runs a rules check of the save (validaGravacao); a refusal is shown as
    // mostraRecusa does, with the focus on campo(field) when `campo` is
    // given, and gives false.
    bool validaPelasRegras(
        const std::function<void()>& regra, const std::function<QWidget*(const QString& campo)>& campo = {});
    // Loads the record of a key (as Regras::grava returns it).
    void carregaPorChave(const QVariant& chave);

    // Hooks ------------------------------------------------------------
    virtual RegistryPesquisa::Lista listaAtual() const { return m_p.lista; }
    // The list recarrega() shows: listaAtual() with the closed search's
    // condition (none searched yet: no row).
    virtual RegistryPesquisa::Lista listaDaPesquisa() const;
    virtual void antesDeAbrir() {}
    // Once, at the first showing, after the list opened.
    virtual void aposAbrir() { }
    // The tabs change even while the lock holds (an edit pending).
    virtual bool abaSempreLivre() const { return false; }
    virtual void novoRegistro(zk::data::DataSet&) {}
    virtual void aoMudarEstado(bool editando) { Q_UNUSED(editando); }
    virtual void aoCarregarRegistro() {}
    virtual void aoIncluir() {}
    virtual void aoAlterar() {}
    virtual void aoCancelar() {}
    virtual void aoMudarAba(int aba) { Q_UNUSED(aba); }
    // Validations and duplicate checks; shows its message and returns false
    // to keep the record in editing.
    virtual bool validaGravacao() { return true; }
    virtual void antesDeGravar() {}
    virtual void aposGravar() {}
    // With Regras::grava: the values handed to the rules (by default the
    // record's columns), what the screen does before showing a refusal, and
    // how the saved record comes back (by default: loaded by its key, the
    // list row inserted or replaced).
    virtual QVariantMap valoresEditados() const { return valoresDoRegistro(); }
    virtual void aoRecusarGravacao(const zk::ValidationError&) { }
    virtual void recarregaPelaChave(const QVariant& chave, bool novo);
    // The message of the first table that refers to the record; empty: none.
    virtual QString verificaEliminacao();
    virtual void aposEliminar() {}
    virtual ListaImpressao montaImpressao();
    virtual QWidget* primeiroCampo() const;
    virtual void duploClique();

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void abre();
    void formaPesquisa();
    void pesquisaMudou(const QString& texto);
    void itemMudou();
    void fechaLista();
    int itemDaBusca(const QString& texto) const;
    void carrega(const RegistryPesquisa::Consulta& c);
    void carregaRegistro();
    void garanteRegistro();
    void estadoMudou();
    void processaNavegador();
    void aplicaTrava();
    void instalaFiltroDeTeclas();
    bool trataTecla(QObject* alvo, QKeyEvent* e);
    bool direito() const;
    void gravaPelasRegras();
    // False, with the refusal shown, when a text of the record does not fit
    // its column; `falha`: a check's engine error about a text, shown when no
    // column is found to name.
    bool textosGravaveis(const zk::DbError* falha = nullptr);
    void eliminaPelasRegras(int row);
    void aposRemover(int row);
    void focaCampo(QWidget* campo);
    // A saved row as the list shows it: read back through the list's view
    // when the list reads another table than the record edits.
    QVariantMap linhaParaLista(QVariantMap valores) const;

    zk::data::Connection& m_conexao;
    std::unique_ptr<Ui::RegistryScreen> ui;
    Parametros m_p;
    zk::grid::PagedQueryModel* m_modelo;
    zk::data::DataSet* m_registro;
    zk::grid::FieldBinder* m_binder;
    QMenu* m_menuCopiar = nullptr;
    QPushButton* m_bbBusca = nullptr;
    QHash<QString, QPointer<QWidget>> m_campos;
    struct Pesquisado {
        bool feito = false; // a closed search ran and its text was not emptied
        int item = 0;
        QString texto;
        bool qualquer = false;
    } m_pesquisado;
    Impressao m_impressao;
    RegistryPesquisa::Consulta m_consulta;
    QString m_nomeCampo;
    bool m_ativaPagina = true;
    bool m_aberta = false;
    bool m_registroPendente = true;
    int m_abaAtual = 0;
};
