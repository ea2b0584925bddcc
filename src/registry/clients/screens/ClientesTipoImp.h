#pragma once
// "Listagem de Clientes": the options of the client listing
// (`TfrmClientesTipoImp`) and the warning before the idle-client
// deactivation (`TfrmDesativacaoMensagem`). The client screen's "Im&prime"
// opens the options; "&Confirma" prints, "&Exportar dados" exports. The
// checks run in order and stop at the first failure, the dialog staying
// open: the registration dates, then the deactivation (at least 3 months,
// the question with how many clients go, the warning left with "&Avançar").

#include "registry/clients/ListagemClientes.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TDMBase;
class TfrmClientesTipoImp;

namespace zk::grid {
class DateEdit;
class LookupBox;
} // namespace zk::grid

namespace zk::report {
class PreparedReport;
}

namespace ListagemClientesTela {
// The whole flow behind the client registry's "Im&prime": the options, the
// deactivation when confirmed, the rows of the listing (ordered by the
// registry's search column `nomeCampo`), then the spreadsheet or the sorted
// report in the preview. Esc in the wait window stops with "Processo
// Cancelado..."; a failure is shown. The registry's own list is left alone.
void executa(TDMBase& dm, QWidget* pai, const QString& nomeCampo);
// Where the report goes (the shared preview unless a test replaces it).
extern std::function<void(const zk::report::PreparedReport& relatorio, const QString& titulo)> mostra;
// The options dialog before it runs (tests set its choices).
extern std::function<void(TfrmClientesTipoImp& opcoes)> preparaOpcoes;
} // namespace ListagemClientesTela

class TfrmDesativacaoMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDesativacaoMensagem(QWidget* parent = nullptr);
    int Tag = 0; // 1 after "&Avançar"

protected:
    void showEvent(QShowEvent* e) override;
};

class TfrmClientesTipoImp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmClientesTipoImp(TDMBase& dm, QWidget* parent = nullptr);

    int Tag = 0; // 1: confirmed
    bool DesativarClientes = false; // the deactivation was confirmed
    bool Exportando = false; // confirmed through "&Exportar dados"

    // How many clients the deactivation would take for a month count (the
    // question names it); the listing's rules unless a test replaces it.
    std::function<int(int meses)> contaCandidatos;

    void confirma(bool exportar); // "&Confirma" / "&Exportar dados"

    // The options as chosen.
    ListagemClientes::Filtros filtros() const;
    bool analitica() const;
    ListagemClientes::Agrupamento agrupamento() const;
    ListagemClientes::Ordem ordem() const;
    int meses() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QGroupBox* grupo(const QString& nome, const QString& titulo, const QStringList& itens, int inicial,
        QList<QRadioButton*>& botoes);
    static int item(const QList<QRadioButton*>& botoes);

    TDMBase& m_dm;
    QList<QRadioButton*> rgTipoImp, rgFiltro, rgTipoCliente, rgTipoMedicoCoordenador;
    QCheckBox *cgAgruparSetorEconomico, *cgAgruparPorHolding, *cgOrdemQtdVidas, *cgOrdenarUltimaFicha, *cgGeraeSocial,
        *cgEnviaeSocial, *cgEnviaS2221, *cgRegistroPCMSO_CRM, *cgDesativarClientes;
    QComboBox* cbEstado;
    zk::grid::LookupBox* edtCidade;
    zk::grid::DateEdit *edtDataInicial, *edtDataFinal;
    QSpinBox* edtMeses;
    QPushButton *bbConfirma, *bbExportaExcel, *LMDButton1;
};
