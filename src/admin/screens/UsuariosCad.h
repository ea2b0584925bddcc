#pragma once
// The operators screen `TfrmUsuariosCad` ("Controle de Acessos"): list,
// include, alter, delete, the password boxes (empty means unchanged when
// altering; a stored password is never shown), the associated staff member,
// the level (Todos / Restrito) and the twelve rights lists. The rules and the
// writes are Operadores'; failures show the save's refusal messages and
// leave the record in editing. Opened modally by the start-up's SUPERVISOR
// gate and by the main window.

#include <QDialog>
#include <QHash>
#include <QSet>

#include <vector>

#include "admin/Operadores.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

namespace zk::grid {
class LookupBox;
}

class TfrmUsuariosCad : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUsuariosCad(TDMBase& dm, QWidget* parent = nullptr);

    enum class Estado { Navegando, Editando, Inserindo };
    Estado estado() const { return m_estado; }

    // The buttons' actions (also reached by the buttons).
    void Inclui();
    void Altera();
    void Elimina();
    void Grava();
    void Cancela();
    // The level radio chose Todos (true) or Restrito.
    void escolheNivel(bool todos);
    // Marks or unmarks the item at rights position p as a click would.
    void clicaPosicao(int p, bool marcado);
    bool marcada(int p) const;
    bool listasHabilitadas() const;
    // Moves the list to the operator named `nome`; false when absent.
    bool posiciona(const QString& nome);
    int linhas() const { return int(m_operadores.size()); }

    QTabWidget* pcPrincipal;
    QTabWidget* pcDados;
    QLineEdit* edtProcura;
    QTableWidget* dbgUsuarios;
    QLineEdit* dbeNome;
    QLineEdit* dbeSenha;
    QLineEdit* edtRedigitar;
    QLineEdit* dbeFuncionario;
    QToolButton* bbFuncionario;
    QLabel* lNomeFuncionario;
    zk::grid::LookupBox* m_funcionario = nullptr;
    QRadioButton* rbTodos;
    QRadioButton* rbRestrito;
    QPushButton* bbInclui;
    QPushButton* bbAltera;
    QPushButton* bbElimina;
    QPushButton* bbGrava;
    QPushButton* bbCancela;
    QPushButton* bbFecha;
    QHash<QString, QListWidget*> listas;

    // Closing: refused while a record is being edited.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void carrega(const QString& manterNome = {});
    void mostraRegistro();
    void aplicaEstado();
    void ProcessaListas();
    void ChecaHabilitaNivelOperacional();
    void defineMarcas(const QSet<int>& marcas);
    QSet<int> marcas() const;
    void paginaMudou(int indice);
    // While the page is locked only the page shown keeps its tab enabled.
    void travaAbas();
    const Operadores::Operador* atual() const;
    QListWidget* listaDe(int p, int* indice) const;

    TDMBase& m_dm;
    std::vector<Operadores::Operador> m_operadores;
    int m_linha = -1;
    Estado m_estado = Estado::Navegando;
    bool m_ativaPagina = true;
    int m_paginaAnterior = 0;
    bool m_mudandoPagina = false;
    bool m_processando = false;
    QString m_nomeUsuarioAlteracao;
    int m_usuarioAnterior = 0;
};
