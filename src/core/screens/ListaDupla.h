#pragma once
// The dual-list page: on the left the rows to choose from, its include
// button above and the "Procura:" row with "&Busca" below; on the right the
// chosen rows, its remove button above and "Selecionar &Todos" and
// "&Limpar Seleção" below. The screen puts its headers (the client of each
// side) on top of each half and fills both lists itself.
//
//     ListaDupla::Pagina p;
//     p.esquerda = {"dbgEmpregados", "Cadastrados", "Dê duplo clique para incluir o agente",
//                   "Inclui Empregado", "bIncluiEmpregado"};
//     p.direita = {"dbgSelecionado", "Selecionados", "Dê duplo clique para eliminar o agente",
//                  "Elimina Empregado", "bEliminaEmpregado"};
//     p.inclui = [this] { incluiEmpregado(); };   // and elimina, todos, limpa, busca
//     m_listas = new ListaDupla(this, std::move(p));
//     layout->addLayout(m_listas->metades());
//
// The keys: in the search box Enter includes the current row, the Right arrow
// searches (while `setaBusca` says so) and Up, Down, Page Up and Page Down go
// to the list; Enter on the left list includes, on the right one removes; a
// double click does the same. Elsewhere Enter and Esc walk the controls
// (NavegacaoTeclas over what the controls leave). Typing in the search box
// comes in capitals.

#include <QObject>
#include <QString>

#include <functional>

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

class ListaDupla : public QObject {
    Q_OBJECT
public:
    struct Lado {
        QString nome; // the list's object name
        QString titulo; // its one column's heading
        QString dica;
        QString botao; // the text of the button above it
        QString nomeBotao;
    };
    struct Pagina {
        Lado esquerda;
        Lado direita;
        std::function<void()> inclui, elimina, todos, limpa, busca;
        std::function<bool()> setaBusca; // none: the Right arrow always searches
        // The search text after each change, already in capitals.
        std::function<void(const QString&)> textoMudou;
    };

    ListaDupla(QDialog* tela, Pagina p);

    // The two halves; each starts with its header layout (empty until the
    // screen adds to it).
    QHBoxLayout* metades() const { return m_metades; }
    QVBoxLayout* topoEsquerda() const { return m_topoEsquerda; }
    QVBoxLayout* topoDireita() const { return m_topoDireita; }

    QTableWidget* lista() const { return m_lista; }
    QTableWidget* selecao() const { return m_selecao; }
    QLineEdit* pesquisa() const { return m_pesquisa; }
    QPushButton* botaoBusca() const { return m_busca; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Pagina m_p;
    QHBoxLayout* m_metades;
    QVBoxLayout* m_topoEsquerda;
    QVBoxLayout* m_topoDireita;
    QTableWidget* m_lista;
    QTableWidget* m_selecao;
    QLineEdit* m_pesquisa;
    QPushButton* m_busca;
};
