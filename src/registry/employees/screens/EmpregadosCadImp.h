#pragma once
// `TfrmEmpregadosCadImp` ("Listagem de Empregados"): the employees of the
// selected client in four report forms, filtered by sector and function
// (one, several or all), status, sex, a null admission date, CPF and
// registration presence, an active period, folders and the text of the
// latest medical record. Opened by the employee registry's "Im&prime" and,
// through the opener registry, by the medical-record list. The checks, the
// statement and the rows are ListagemEmpregados'; the forms are
// RelatoriosListagem's. The record filter dialog `TfrmFiltroFicha` is opened
// through the opener registry and hands back its "condicoes" and "resumo".

#include "core/CondicoesFicha.h"
#include "registry/employees/ListagemEmpregados.h"

#include <QDialog>

class FiltroEmpregados;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmEmpregadosCadImp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmpregadosCadImp(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmEmpregadosCadImp() override;

    // The options as the rules take them.
    ListagemEmpregados::FiltroCliente filtro() const;
    // "&Confirma filtro": checks, lists and shows the preview.
    void confirma();

    // The record-text condition written by the record filter dialog.
    CondicoesFicha::Conjunto FiltroFicha;

private:
    void carregaListas();
    void selecionaSetores();
    void selecionaFuncoes();
    void configuraFicha();
    void atualizaVisibilidade();
    QCheckBox* marca(const char* nome, const QString& texto, QWidget* pai);

    TDMBase& m_dm;
    FiltroEmpregados* m_filtro = nullptr;
    QComboBox* cbSetor = nullptr;
    QComboBox* cbFuncao = nullptr;
    QPushButton* bbSelSetor = nullptr;
    QPushButton* bbSelFuncao = nullptr;
    QButtonGroup* rgTipo = nullptr;
    QButtonGroup* rgOrdemAnalitico = nullptr;
    QGroupBox* gbOrdem = nullptr;
    QCheckBox* cgPeriodoAtivo = nullptr;
    QWidget* pPeriodo = nullptr;
    zk::grid::DateEdit* edtDataInicial = nullptr;
    zk::grid::DateEdit* edtDataFinal = nullptr;
    QCheckBox* rgFiltrarDadosFichaMedica = nullptr;
    QPushButton* bbConfFicha = nullptr;
    QPlainTextEdit* mFiltro = nullptr;
    QCheckBox* cgMostrarComCPF = nullptr;
    QCheckBox* cgMostrarSemCPF = nullptr;
    QCheckBox* cgMostrarComMatricula = nullptr;
    QCheckBox* cgMostrarSemMatricula = nullptr;
    QCheckBox* cgMostrarUltimoExame = nullptr;
    QVector<int> m_setores; // "Mais de um...": the chosen codes
    QVector<int> m_funcoes;
};
