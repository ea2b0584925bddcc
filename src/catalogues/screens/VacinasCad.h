#pragma once
// `TfrmVacinasCad` ("Cadastro de Vacinas"): the vaccine catalogue on the
// registry-screen pattern, opened for maintenance by the parameters screen.
// Informative texts on two tabs; on the third, whether the clinic controls
// the vaccine for occupational health, its age range, dose scheme,
// intervals and booster rule, which decide an employee's vaccination
// status. Digits search the code, any other text the description.
// Controlled vaccines are listed in red on light yellow. The delete's
// guards are VacinasRegras::elimina's.

#include "core/screens/RegistryScreen.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class TDMBase;

class TfrmVacinasCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmVacinasCad(TDMBase& dm, QWidget* parent = nullptr);

protected:
    QWidget* primeiroCampo() const override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    void aoAlterar() override;
    void aoCarregarRegistro() override;
    void aoMudarEstado(bool editando) override;
    void aoMudarAba(int aba) override;

private:
    TDMBase& m_dm;
    QLineEdit* dbeDescricao = nullptr;
    QLineEdit* dbeIdadeMaxima = nullptr;
    QTabWidget* pcVacina = nullptr;
    QGroupBox* rgQtdDoses = nullptr;
    QGroupBox* rgReforco = nullptr;
    QButtonGroup* m_doses = nullptr;
    QButtonGroup* m_reforco = nullptr;
    QString DescChecaAlteracao;
};
