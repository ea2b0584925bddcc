#pragma once
// The main window `TfrmPrincipal`: menus and toolbar built from the menu
// tables, the status line (operator, company, machine, database, date), the
// post-login set-up on the first show, the rights applied to menus and
// buttons (ChecaAcesso), the preconditions every menu action passes, the
// one-second timer and the close question. Openers go through the opener
// registry; screens that are not there yet say so. Database steps of the
// first show roll back on failure and the window still opens.

#include <QMainWindow>
#include <QHash>
#include <QString>

#include <functional>

#include "core/shell/MenuPrincipal.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTimer;
class QToolButton;
class QPlainTextEdit;
class TDMBase;

class TfrmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    TfrmPrincipal();

    // Public fields read and set by the start-up, the login and other screens.
    bool LoginMestre = false;
    bool FinalizarAplicacao = false;
    bool ProcessarVisual = true;
    bool processar_ajustes_esocial = true;
    bool processar_campo_calculado = true;
    int IdUsuario_Anterior = 0;
    bool CriarIndiceClientes = false;
    bool aberto_efeito = false;
    bool ListaChamadaGerenciada = false;
    QString ConfigBD; // first command-line argument
    QString Empresa;  // the own company's name

    void ligaDados(TDMBase* dm);

    // Applies ChaveUsuario to flags, menus and toolbar.
    void ChecaAcesso();
    // Refreshes the status line.
    void MostraUsuarioClienteEmpresa();
    // Reloads the operator's parameter row and the selected client's context.
    void CarregaContextoCliente();
    // Runs a menu action as the menu would: preconditions, then its handler.
    // False when the preconditions stopped it.
    bool executaAcao(const QString& acao);
    // The change of operator.
    void AtivaTroca();
    // The function-key line.
    QString linhaTeclas() const;

    QAction* acao(const QString& nome) const { return m_acoes.value(nome); }
    QMenu* menu(const QString& nome) const { return m_menus.value(nome); }
    QToolButton* botao(const QString& nome) const { return m_botoes.value(nome); }
    // A menu item or button is shown (its own flag and its menu's).
    bool visivel(const QString& nome) const;

    // Opens a screen by name through the registry (tests replace it).
    std::function<void(const QString& tela)> abreTela;
    // The change-of-operator login (tests replace it); true when someone logged in.
    std::function<void()> telaTroca;

    QLabel* lUsuarioPrincipal;
    QLabel* lEmpresaPrincipal;
    QLabel* lNomeMaquina;
    QLabel* lDiretorioPrincipal;
    QLabel* lDataAtual;
    QLabel* lQtdVidas;
    QLabel* LabelVERSAO_Velmora;
    QLabel* pMensagem;
    QLabel* peSocialAmbiente;
    QWidget* peSocialTopo;
    QTabWidget* tbPrincipal;
    QTimer* Timer1;
    QPlainTextEdit* mObs;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void criaMenus();
    void criaBarra();
    void ShowForm();
    void primeiraExibicao();
    void trataAcao(const MenuPrincipal::Item& item);
    void abre(const QString& tela);
    void AjustaTamanho();

    TDMBase* m_dm = nullptr;
    QHash<QString, QAction*> m_acoes;     // by item name
    QHash<QString, QString> m_itemDaAcao; // action name -> item name
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QToolButton*> m_botoes;
    QHash<QString, bool> m_visibilidade;
    QMenu* pmCID = nullptr;
    QWidget* bpFundoPrincipal = nullptr;
    QWidget* ptarjas = nullptr;
    QWidget* pDadosEsquerdoObs = nullptr;
    bool m_mostrada = false;
};
