#pragma once
// The eSocial code-table pickers and the table-27 picker and editor.
//
// SeletorESocial is the family's form: the tab "Listagem" searches one code
// table on every change of the text (or of the inert "Selecionar por NRs:"
// list): "Código eSocial" finds the codes that contain the text, ordered by
// code; "Descrição" the descriptions that contain it in the case- and
// accent-insensitive collation, ordered by description; an empty text lists
// every row in that order. Switching the choice alone does not reorder the
// list. "&Seleção", a double click or Enter give the current row's code back;
// Esc closes without one. The tables come with the database.
//
// `TfrmeSocial_Tabela27` ("Tabela 27 - Procedimentos Diagnósticos") is one of
// the family (Chaves::Procedimentos) whose tab "Manutenção" rewords a
// procedure's description: "&Altera", "&Grava", "&Cancela", the tab locked
// while altering, under the exam catalogue's right.

#include "core/screens/RegistryScreen.h"

class QComboBox;
class TDMBase;

class SeletorESocial : public RegistryScreen {
    Q_OBJECT
public:
    struct Tabela {
        QString titulo;
        QString tabela; // the listed table (the record's, for an editor)
        QString chave = QStringLiteral("ID_CODIGO"); // key column of `tabela`
        QString codigo; // code column
        QString descricao; // description column
        QString tituloCodigo = QStringLiteral("Código eSocial");
        QString tituloDescricao = QStringLiteral("Descrição");
        QString itemCodigo = QStringLiteral("Código eSocial"); // "Procura por:" entries
        QString itemDescricao = QStringLiteral("Descrição");
        bool codigoNumerico = false; // an integer code column, searched as its text
        // The description's comparison (the cities' and table 01's: as typed).
        RegistryPesquisa::Comparacao comparacao = RegistryPesquisa::Comparacao::MaiusculaColacao;
        bool maiusculas = true; // the search text is upper case; false: trimmed, as typed
        bool listaNRs = true;
        // A list joined to another table: the FROM clause, the selected
        // columns and the alias of the searched columns (fixed in code).
        QString origem, selecionadas, alias;
        QString condicao; // fixed condition (named parameters only); empty: none
        QVariantMap parametros;
        QList<zk::grid::Column> colunas; // empty: code and description
        // The code handed back from the current row; empty: the code column, trimmed.
        std::function<QString(const QVariantMap& linha)> escolha;
    };

    // `ajusta` changes the family's parameters before the screen is built
    // (an editor's rules and right).
    SeletorESocial(
        TDMBase& dm, Tabela tabela, QWidget* parent = nullptr, const std::function<void(Parametros&)>& ajusta = {});
    // The code chosen; nothing when closed without a choice.
    std::optional<QString> saida() const { return m_escolhido; }
    // Runs the family's search of the text as it stands.
    void pesquisa();

protected:
    void aposAbrir() override;
    TDMBase& m_dm;

private:
    Tabela m_t;
    QComboBox* m_nrs = nullptr;
    std::optional<QString> m_escolhido;
    bool m_pesquisou = false;
    QString m_ultimoTexto, m_ultimoNR;
};

class TfrmeSocial_Tabela27 : public SeletorESocial {
    Q_OBJECT
public:
    explicit TfrmeSocial_Tabela27(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void aoAlterar() override;

private:
    QString m_descricaoAnterior;
};
