#pragma once
// `TfrmEmpregadosCadImpCli` ("Listagem de Empregados por Cliente"): the
// employees of one client, of every active client or of a holding's active
// clients. It keeps the total of lives current as the filters change, prints
// the birthdays of a month or of a day-and-month range, the employee
// listings in six forms, and opens the two label screens through the opener
// registry. Choosing a client in its box changes the program's selected
// client. The statements are ListagemEmpregados'; the forms
// RelatoriosListagem's; database failures are shown as "Erro".

#include "registry/employees/ListagemEmpregados.h"

#include <QDialog>

class FiltroEmpregados;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TDMBase;

class TfrmEmpregadosCadImpCli : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmpregadosCadImpCli(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmEmpregadosCadImpCli() override;

    ListagemEmpregados::FiltroClientes filtro() const;
    // "&Confirma": the birthday listing (options 1 and 2) or the employee listing.
    void confirma();
    // "Total de Vidas: " and the count of the current filters.
    void totalEmpregados();

private:
    void selecionaCliente();
    void opcaoMudou();
    void atualizaVisibilidade();
    void aniversarios();
    void listagem();
    void etiquetas(const QString& tela);
    QCheckBox* marca(const char* nome, const QString& texto);

    TDMBase& m_dm;
    FiltroEmpregados* m_filtro = nullptr;
    QButtonGroup* rgOpcao = nullptr;
    QGroupBox* gbCliente = nullptr;
    QComboBox* dblcbClientes = nullptr;
    QLabel* LabelCodCli = nullptr;
    QWidget* pSetorFuncao = nullptr;
    QComboBox* cbSetor = nullptr;
    QComboBox* cbFuncao = nullptr;
    QGroupBox* gbHolding = nullptr;
    QComboBox* cbHolding = nullptr;
    QCheckBox* rgRetiraAvulso = nullptr;
    QButtonGroup* rgTipo = nullptr;
    QCheckBox* rgNaoAgrupar = nullptr;
    QButtonGroup* rgOpcaoAniv = nullptr;
    QWidget* pMes = nullptr;
    QComboBox* cbMesAniv = nullptr;
    QWidget* pFaixa = nullptr;
    QSpinBox* seDiaIni = nullptr;
    QSpinBox* seMesIni = nullptr;
    QSpinBox* seDiaFim = nullptr;
    QSpinBox* seMesfim = nullptr;
    QLabel* pTotalEmp = nullptr;
    QPushButton* bbAniv = nullptr;
    QPushButton* bbEmpregados = nullptr;
};
