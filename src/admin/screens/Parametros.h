#pragma once
// `TfrmParametros`, "Parâmetros do Sistema": edits the operator's and the
// global parameters, the print layouts and the default anamnesis answers.
// The pages are built from one table of fields bound to columns; loading,
// checks and the save belong to ParametrosRegras. Opened modally by the
// main menu (the "Secundário" page only with the full-parameters right).
//
// A failed save shows its error and keeps the screen open with the edits.
// A screen whose rows did not load refuses to save; a list that did not
// load keeps the stored value of its column; a row another desk changed
// meanwhile is not overwritten.

#include "admin/ParametrosRegras.h"
#include "core/screens/chaves/ChavesAdmin.h"

#include <QDialog>
#include <QHash>
#include <QSet>

#include <map>
#include <memory>

class TDMBase;
class QTabWidget;
class QWidget;
class QLabel;
class QPlainTextEdit;
class QCheckBox;
class QLineEdit;
class QComboBox;
class QTableWidget;
class ExamesPadraoPagina;
class Formulario;
namespace zk::grid {
class LookupBox;
}

class TfrmParametros : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParametros(TDMBase& dm, QWidget* parent = nullptr);
    // Opened on the page of `campo.campo` with the focus on it.
    TfrmParametros(TDMBase& dm, const Chaves::CampoParametros& campo, QWidget* parent = nullptr);
    ~TfrmParametros() override;

    void escondeSecundario();
    void bbGravaClick();
    // The field bound to a column ("G.ESOCIAL_AVISAR_DIAS_ANTES"), for tests.
    QWidget* campo(const QString& chave) const;
    QString paginaAtual() const;
    // Shows the page of the field of that object name (its tabs and their
    // parents made current, scrolled to it) and gives it the focus; false
    // when there is no such field.
    bool mostraCampo(const QString& objeto);
    // Draws the QR code of the memo's text beside it ("&Testar"); an empty
    // text or a failure leaves the picture as it was.
    void testaQrCode();

private:
    struct Campo;
    void montaTela();
    QWidget* pagina(const QString& principal, const QString& aba);
    // The form of a page built so far (while the screen is being built).
    Formulario& formulario(const char* aba);
    void carregaCampos();
    void coletaCampos();
    void ligaAgenda();
    void ligaQr();
    void atualizaQr(bool reconstroi);
    void trocaTipoAso();
    void checaMaisDeUm();
    void ativaPagina(const QString& aba);
    void previewLayout(ParametrosRegras::Layout l, const QString& titulo);
    void restauraLayout(ParametrosRegras::Layout l);
    void carregaListas();
    void carregaListagemAso();
    // Applies colour model `numero` (none for 0) and confirms; a failure is
    // shown instead of the confirmation.
    void aplicaModeloCores(int numero);

    TDMBase& m_dm;
    ParametrosRegras::Parametros m_p;
    QTabWidget* m_raiz = nullptr;
    QHash<QString, QTabWidget*> m_grupos;
    QHash<QString, QWidget*> m_abas;
    std::map<QWidget*, std::unique_ptr<Formulario>> m_formularios; // while building
    QList<Campo*> m_campos;
    QHash<QString, QWidget*> m_porChave;
    QComboBox* cbBanco = nullptr;
    QComboBox* cbMedicoPcmso = nullptr;
    QComboBox* cbMedicoExaminador = nullptr;
    QComboBox* cbEngenheiroSeguranca = nullptr;
    QLineEdit* edtSenhaEmail = nullptr;
    QPlainTextEdit* mQrCode = nullptr;
    QLabel* lRestamQr = nullptr;
    QCheckBox* ckUsarConfigQr = nullptr;
    QList<QCheckBox*> m_itensQr;
    QLabel* imgLogo = nullptr;
    QLabel* imgQrCode = nullptr;
    zk::grid::LookupBox* cidadePadrao = nullptr;
    QTableWidget* dbgListagemAso = nullptr;
    ExamesPadraoPagina* m_examesPadrao = nullptr;
    QByteArray m_logo;
    bool m_carregando = false;
    // Whether the rows were loaded; an unloaded screen never saves.
    bool m_carregado = false;
    // The lists that loaded; the others keep their stored value on save.
    QSet<QComboBox*> m_listasCarregadas;
};

// Registers the screen with the opener registry.
void registraTfrmParametros();
