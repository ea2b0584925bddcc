#pragma once
// `TfrmMedicosCad`: the professionals (table MEDICO) on the registry-screen
// pattern. The category and the council go together (MedicosRegras), the
// attended weekdays are six boxes over one text column, the signature is a
// JPEG file's bytes shown from memory, and the reserved professional of the
// consulting-room mode can be neither altered nor deleted. Columns without
// an editor (the reserved agenda ranges) are carried as loaded. As a picker,
// "&Seleção" gives back the professional (never the operator's agenda
// professional) and whether it may answer for the environmental records
// (Chaves::Profissionais).

#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesCatalogos.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDMBase;

class TfrmMedicosCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmMedicosCad(TDMBase& dm, QWidget* parent = nullptr);
    // The professional chosen through "&Seleção"; nothing when none was.
    std::optional<Chaves::Profissional> saida() const { return m_escolhido; }

    // Loads a JPEG file into the signature (what "Abre" does after its file
    // dialog); false, with the message shown, when the file cannot be read.
    bool carregaAssinatura(const QString& arquivo);
    void limpaAssinatura();

protected:
    void aoCarregarRegistro() override;
    void aoMudarEstado(bool editando) override;
    void aoAlterar() override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    QWidget* primeiroCampo() const override;

private:
    void eliminaProfissional();
    void mostraCamposDaCategoria();
    void mostraAssinatura();
    void checaDocumento(QLineEdit* campo, bool valido, const QString& mensagem);

    TDMBase& m_dm;
    std::optional<Chaves::Profissional> m_escolhido;
    QLineEdit* dbeNome = nullptr;
    QComboBox* rgTipo = nullptr;
    QComboBox* cbConselho = nullptr;
    QLineEdit* dbeDescConselho = nullptr;
    QLineEdit* dbeNumeroConselho = nullptr;
    QComboBox* cbUFConselho = nullptr;
    QLineEdit* dbeCPF = nullptr;
    QLineEdit* dbeNIT = nullptr;
    QLineEdit* dbeTituloAso = nullptr;
    QLineEdit* dbeCargoFatura = nullptr;
    std::array<QCheckBox*, 6> m_dias {};
    QLabel* imgAssinatura = nullptr;
    QPushButton* bbAbreAssinatura = nullptr;
    QPushButton* bbLimpaAssinatura = nullptr;
};
