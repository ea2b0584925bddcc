#pragma once
// "Formatação do PCMSO - Informativo": the group that applies to an
// employee's sector and function in the base year, with its risk agents and
// complementary exams (Geral::FormatacaoPCMSOInformativo). Reads the
// selected client of the data module and the employee, sector, function and
// base year it opens with (Chaves::FormatacaoInformacao); with no group it
// says so and does not open. Opened through Telas by the employee registry.

#include "core/screens/chaves/ChavesPcmso.h"

#include <QDialog>

class TDMBase;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmFormatacaoPCMSOInformacao : public QDialog {
    Q_OBJECT
public:
    TfrmFormatacaoPCMSOInformacao(TDMBase& dm, const Chaves::InformacaoPCMSO& informacao, QWidget* parent = nullptr);

    QLabel* pFormatacao;
    QLabel* pCliente;
    QLabel* pEmpregado;
    QLabel* pSetor;
    QLabel* pFuncao;
    QPlainTextEdit* mRiscos;
    QPlainTextEdit* mExames;
    QPushButton* LMDButton1;

    // Fills the window; false (after the message) when there is no group.
    bool preenche();
    int exec() override;

protected:
private:
    TDMBase& m_dm;
    Chaves::InformacaoPCMSO m_informacao;
};
