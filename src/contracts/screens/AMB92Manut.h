#pragma once
// `TfrmAMB92Manut`: the clinic's own procedures of the AMB92 table, added
// and deleted (no alteration): a new one takes its id from the generator and
// the code "9999" + id; standard procedures and procedures an attendance
// uses are not deleted. Opened on the procedure `inicial` (0: the first).

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmAMB92Manut : public RegistryScreen {
    Q_OBJECT
public:
    TfrmAMB92Manut(TDMBase& dm, int inicial, QWidget* parent = nullptr);

protected:
    void aposAbrir() override;
    void aoMudarEstado(bool editando) override;
    QWidget* primeiroCampo() const override;
    QString verificaEliminacao() override;

private:
    int m_inicial = 0;
    QLineEdit* dbeDescricao = nullptr;
};
