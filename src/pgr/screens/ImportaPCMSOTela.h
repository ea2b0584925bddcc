#pragma once
// The picker `TfrmImportaPCMSO` ("Importação de Riscos do PCMSO"): the PCMSO
// scope's groups offered with a tick each ("SETORES") and the functions of
// the ticked ones ("FUNÇÕES"); Tag 1 when confirmed.

#include "pgr/ImportacaoPCMSO.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;
class TDMBase;

class TfrmImportaPCMSO : public QDialog {
    Q_OBJECT
public:
    TfrmImportaPCMSO(
        TDMBase& dm, int idCliente, const QList<ImportacaoPCMSO::Grupo>& grupos, QWidget* parent = nullptr);

    int Tag = 0;
    QList<ImportacaoPCMSO::Grupo> marcados() const;
    void marca(int linha, bool sim);
    void selecionaTodos(bool sim);

private:
    void processaFuncoes();
    void procura(const QString& texto);

    TDMBase& m_dm;
    int m_cliente = 0;
    QList<ImportacaoPCMSO::Grupo> m_grupos;
    QLineEdit* edtProcura = nullptr;
    QTableWidget* dbgGrupos = nullptr;
    QTableWidget* dbgFuncoes = nullptr;
};
