#pragma once
// The client split and the pieces the employee transfer shares with it:
// - TfrmClienteDivisaoAviso / TfrmClienteTransfEmpAviso: the notices before
//   either tool; "&Avançar" sets the property "Procede" that the opener reads.
// - TfrmClientesDivisaoMens / TfrmClientesTransfMens: the confirmation list
//   of the selection, with what the run will change; tag() is 1 on
//   "C&onfirma".
// - TfrmClientesDivisao: the split of the selected client A into client B.
//   The operator builds the selection; "&Processa" asks, then runs
//   MoveEmpregados::desmembra (one transaction). After a failure the screen
//   stays open with the selection as it was built.

#include "core/screens/ListaDupla.h"
#include "registry/clients/MoveEmpregados.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TDMBase;

class TfrmAvisoMovimento : public QDialog {
    Q_OBJECT
public:
    TfrmAvisoMovimento(const QString& titulo, const QStringList& linhas, QWidget* parent);
};

class TfrmClienteDivisaoAviso : public TfrmAvisoMovimento {
    Q_OBJECT
public:
    TfrmClienteDivisaoAviso(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmClienteTransfEmpAviso : public TfrmAvisoMovimento {
    Q_OBJECT
public:
    TfrmClienteTransfEmpAviso(TDMBase& dm, QWidget* parent = nullptr);
};

// The confirmation list. `situacoes` (transfer only): per row, the
// destination's registration that will be updated (0: a new one).
class TfrmClientesDivisaoMens : public QDialog {
    Q_OBJECT
public:
    enum class Tipo { Desmembramento, Transferencia };
    TfrmClientesDivisaoMens(Tipo tipo, const MoveEmpregados::Selecao& s, const QString& origem, const QString& destino,
        const QString& resumo, const QList<int>& situacoes, QWidget* parent);
    int tag() const { return m_tag; }
    QTableWidget* grade() const { return m_grade; }

private:
    int m_tag = 0;
    QTableWidget* m_grade;
};

// The two lists of the move screens: the employees of client A
// (`nomeLista`) and the selection, with their buttons.
ListaDupla::Pagina paginaEmpregados(const QString& nomeLista);

// Fills a list grid (one "Nome" column, dismissed rows coloured).
void preencheListaEmpregados(QTableWidget* g, const QStringList& nomes, const QList<bool>& demitidos);

class TfrmClientesDivisao : public QDialog {
    Q_OBJECT
public:
    TfrmClientesDivisao(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmClientesDivisao() override;

    const MoveEmpregados::Selecao& selecao() const { return m_selecao; }
    void busca(); // "&Busca"
    void incluiEmpregado(); // "Inclui Empregado" on the current list row
    void eliminaEmpregado();
    void selecionaTodos();
    void processa(); // "&Processa"

private:
    void habilitaClienteAvulso();
    void processaEmpregados(); // the list chosen by the option and the one-off client
    void carrega(bool pesquisa);
    void atualizaSelecao();
    bool modoAvulso() const;
    int idClienteB() const;
    MoveEmpregados::Selecionado linhaDe(const MoveEmpregados::EmpregadoLista& e);

    TDMBase& m_dm;
    int m_clienteA = 0;
    bool m_aEhAvulso = false;
    MoveEmpregados::Selecao m_selecao;
    QList<MoveEmpregados::EmpregadoLista> m_lista;
    QLabel* m_pClienteA;
    QCheckBox* m_cgSelClienteAvulso;
    QWidget* m_painelAvulso;
    QComboBox* m_cbAvulso;
    QTableWidget* m_dbgEmpregados;
    QLineEdit* m_mePesquisa;
    QLabel* m_labelCodCliB;
    QComboBox* m_dblcbClientesB;
    QTableWidget* m_dbgSelecionado;
    ListaDupla* m_listas;
};
