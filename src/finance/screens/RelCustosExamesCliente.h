#pragma once
// TfrmRelCustosExamesCliente, "Relatório de Valor dos Exames pela formatação
// do Cliente": the exams each active client's PCMSO formatting requires,
// priced by the client's contract, with the totals per group, sector, client
// and overall. Picking a client makes it the selected one ("Todos": none).
#include <QDialog>

class QComboBox;
class QLabel;
class TDMBase;

class TfrmRelCustosExamesCliente : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelCustosExamesCliente(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void escolheu();
    void confirma();

    TDMBase& m_dm;
    bool m_carregado = false;
    QComboBox* dblcbClientes = nullptr;
    QLabel* lIdCliente = nullptr;
    QComboBox* cbSetor = nullptr;
    QComboBox* cbFuncao = nullptr;
    QComboBox* cbTipoExame = nullptr;
};
