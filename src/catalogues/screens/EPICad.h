#pragma once
// The personal protective equipment registry `TfrmEPICad` ("Cadastro de
// EPIs"): opened from the main window for maintenance and as a picker
// (Chaves::Epis). Its own search (description or CA number, anywhere in the
// text), the photo, the detailed description's counter, the eSocial code
// derived at the first save and the certificate lookup page. The checks
// and the derived code are EquipamentosProtecao's rules.

#include "core/screens/RegistryScreen.h"

class CaixaImagem;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TDMBase;

class TfrmEPICad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmEPICad(TDMBase& dm, QWidget* parent = nullptr);
    // The equipment chosen with "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

    CaixaImagem* foto() const { return m_foto; }
    // "Consulta CA": the lookup page in the browser; false when the
    // configured address is refused or nothing opened it.
    bool consultaCA();

protected:
    QWidget* primeiroCampo() const override;
    void aoCarregarRegistro() override;
    void aoMudarEstado(bool editando) override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    void showEvent(QShowEvent* e) override;

private:
    void pesquisaEPI();
    void contaCaracteres();

    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QLineEdit* dbeDescricao = nullptr;
    QPlainTextEdit* dbmObs = nullptr;
    QLabel* lContador = nullptr;
    QLineEdit* dbeCodESocial = nullptr;
    QRadioButton* rbDescricao = nullptr;
    QRadioButton* rbCA = nullptr;
    CaixaImagem* m_foto = nullptr;
};
