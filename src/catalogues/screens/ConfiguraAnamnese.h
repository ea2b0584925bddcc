#pragma once
// `TfrmConfiguraAnamnese`: the clinic's anamnesis questions (table
// CONFIGURA_ANAMNESE), opened from the parameters screen. A list of the
// questions and a maintenance page with the title, the order (a new
// question goes last), the default answer and whether the record's
// anamnesis hides it; no search, navigation or printing. A question that a
// medical record has answered cannot be deleted. While a question is edited
// the list page is refused with the pending-edit message.

#include "core/screens/RegistryScreen.h"

class QCheckBox;
class QLineEdit;
class TDMBase;

class TfrmConfiguraAnamnese : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmConfiguraAnamnese(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    QWidget* primeiroCampo() const override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void eliminaQuestao();

    QLineEdit* dbeTitulo = nullptr;
    QLineEdit* dbeOrdem = nullptr;
    QCheckBox* cbOcultar = nullptr;
    int m_ordem = 0;
};
