#pragma once
// The main window `TfrmPrincipal`: menus and toolbar built from the menu
// tables, the status line (operator, company, machine, database, date), the
// post-login set-up on the first show, the rights applied to menus and
// buttons (ChecaAcesso), the preconditions every menu action passes, the
// one-second timer and the close question; the dispatch of the openers
// (every screen through the opener registry, running the guard, markers and
// refreshes its subsystem registered), the side panels, the function keys
// and the maintenance routines. A screen that is not registered yet says so.
// The first show also fills the program's client list (ListaClientes.h);
// applying the rights brings up today's planning when the operator's
// parameters ask for it.
// The data fix-ups of the first show are AjustesAbertura's: a failed one is
// rolled back and shown, and the window still opens; a panel refresh that
// fails leaves the panel as it was and shows why.

#include <QMainWindow>
#include <QHash>
#include <QString>

#include <functional>

#include "core/screens/Telas.h"
#include "shell/MenuPrincipal.h"

#include <optional>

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
    // Adiada: the menus, the toolbar and the background wait for
    // montaMenus(); the start-up builds them once the login went through.
    enum class Montagem { Completa, Adiada };
    explicit TfrmPrincipal(Montagem montagem = Montagem::Completa);
    // Builds the menus, the toolbar and the background, once.
    void montaMenus();

    // Public fields read and set by the start-up, the login and other screens.
    bool LoginMestre = false;
    bool FinalizarAplicacao = false;
    bool ProcessarVisual = true;
    bool processar_ajustes_esocial = true;
    bool processar_campo_calculado = true;
    int IdUsuario_Anterior = 0;
    bool CriarIndiceClientes = false;
    bool aberto_efeito = false;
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

    // Openers. `Ativa` runs the command `abridor` or opens screen `tela` by
    // its registered opener, as the menu entry `item` (empty: a toolbar
    // button or another screen).
    void Ativa(const QString& abridor, const QString& tela, const QString& item = {});
    // A menu entry as a click runs it; a toolbar button likewise.
    void escolhe(const QString& item);
    void clica(const QString& botao);

    // Side panels.
    void ProcessaPaineleSocial();
    void ChecaObs();
    void PainelDeValidades();
    void BuscaValorExames();
    void LancaImgLogosEmpresaCliente(const QString& qual);

    // Function keys (what FormKeyDown runs).
    void teclaFuncao(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void ConfCliente(); // F2
    void ConfAvulso();  // F5
    void ConfMedico();  // F8

    // Maintenance routines.
    void AjustesIntegridadeEmpFicha();

    QAction* acao(const QString& nome) const { return m_acoes.value(nome); }
    QMenu* menu(const QString& nome) const { return m_menus.value(nome); }
    QToolButton* botao(const QString& nome) const { return m_botoes.value(nome); }
    // A menu item or button is shown (its own flag and its menu's).
    bool visivel(const QString& nome) const;

    // The masked password prompt; nothing when cancelled (tests replace it).
    std::function<std::optional<QString>(const QString& titulo, const QString& rotulo)> pedeSenha;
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
    QLabel* lClientePrincipal;
    QLabel* lObsPrincipal;
    QLabel* peSocial;
    QLabel* peGoverno;
    QLabel* LMDBackPanel4;
    QLabel* LabelContratos;
    QLabel* LabelPCMSO;
    QLabel* LabelPGR;
    QLabel* lCoordenacao;
    QLabel* lVAdm;
    QLabel* lVPer;
    QLabel* lVMud;
    QLabel* lVRet;
    QLabel* lVDem;
    QLabel* lVAud;
    QLabel* LogoCliente;
    QLabel* FotoLogotipo;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool m_menusMontados = false;
    void criaMenus();
    void criaBarra();
    void ShowForm();
    void primeiraExibicao();
    void trataAcao(const MenuPrincipal::Item& item);
    // Opens `tela` by its registered opener; false when the opener stopped
    // it or the screen is not available.
    bool abrePadrao(const QString& tela, const QString& item = {});
    // The refreshes of Telas::Atualizacao.
    void atualiza(unsigned quais);
    QDateTime agora() const;
    void AjustaTamanho();

    TDMBase* m_dm = nullptr;
    QHash<QString, QAction*> m_acoes;     // by item name
    QHash<QString, QString> m_itemDaAcao; // action name -> item name
    QHash<QString, MenuPrincipal::Item> m_itens;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QToolButton*> m_botoes;
    QHash<QString, bool> m_visibilidade;
    QMenu* pmCID = nullptr;
    QWidget* bpFundoPrincipal = nullptr;
    QWidget* ptarjas = nullptr;
    QWidget* pDadosEsquerdoObs = nullptr;
    bool m_mostrada = false;
};
