#pragma once
// Function pickers of the selected client, callable from any screen:
// - TfrmFuncoesClienteSel::escolhe: the function registry as a picker
//   ("&Seleção" shown); a function included there is handed back at once.
// - TfrmFuncoesClienteSel::escolhePCMSO: the functions that the PCMSO
//   groups of a sector bind in a base year (`TfrmFuncoesClienteConsPCMSO`);
//   no window at all when there is none.
// - TfrmFuncoesClienteCons: the read-only consultation list.
// - TfrmSelFuncoes: the check list of the client's active functions.
// Each returns the choice directly (the check list also sets
// SelTodasFuncoes). Database failures are shown as "Erro" boxes.

#include "registry/clients/screens/FuncoesClienteCad.h"
#include "registry/clients/screens/SetorFuncaoSel.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class TDMBase;

// `TfrmFuncoesClienteConsPCMSO` ("Funçoes lançadas neste setor (PCMSO)").
class TfrmFuncoesClienteConsPCMSO : public QDialog {
    Q_OBJECT
public:
    TfrmFuncoesClienteConsPCMSO(
        TDMBase& dm, const QVector<SetoresFuncoesRegras::FuncaoPCMSO>& linhas, QWidget* parent = nullptr);
    int escolhido() const { return m_escolhido; } // 0: none (tag 0)
    QTableWidget* grade() const { return m_grade; }
    QLabel* lCliente;
    QLabel* pSetor;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void escolhe();
    TDMBase& m_dm;
    QTableWidget* m_grade;
    QLineEdit* edtProcura;
    int m_escolhido = 0;
};

// `TfrmSelFuncoes` ("Seleção de Funções").
class TfrmSelFuncoes : public SelecaoDoTipo<SetoresFuncoesRegras::Tipo::Funcao> {
    Q_OBJECT
public:
    using SelecaoDoTipo::SelecaoDoTipo;
    QTableWidget* mdSelFuncoes() const { return m_grade; }
};

// `TfrmFuncoesClienteCons` ("Consulta de Funções").
class TfrmFuncoesClienteCons : public ConsultaDoTipo<SetoresFuncoesRegras::Tipo::Funcao> {
    Q_OBJECT
public:
    using ConsultaDoTipo::ConsultaDoTipo;
};

class TfrmFuncoesClienteSel
    : public SeletorSetoresFuncoes<TfrmFuncoesClienteCad, TfrmFuncoesClienteCons, TfrmSelFuncoes> {
public:
    // PCMSO lookup of the sector `codigoSetor` in `anoBase` (0: the client's
    // latest base year). `textoCliente`/`textoSetor` fill its captions.
    // The chosen ID_FUNCAO, or 0 when the list is empty or Esc closed it.
    static int escolhePCMSO(TDMBase& dm, int idCliente, int codigoSetor, int anoBase, const QString& textoCliente,
        const QString& textoSetor, QWidget* parent = nullptr);
    // The multi-select of active functions.
    static SetoresFuncoesRegras::Selecao selecionaVarias(TDMBase& dm, int idCliente, QWidget* parent = nullptr)
    {
        return selecionaVarios(dm, idCliente, parent);
    }
};
