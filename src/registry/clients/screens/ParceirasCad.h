#pragma once
// `TfrmSubContratada`: the partner companies (table SUBCONTRATADA) on the
// registry-screen pattern, one list for the whole database, and the picker
// of the client's "Subcontratada", "Contratada" and "Contratante" boxes.
// The search only moves the list; saving and deleting go through
// ParceirasRegras (one transaction each, the activity's risk grade and CIPA
// group written with the partner); the company-data lookup by CNPJ fills
// the row as on the client screen.

#include "core/screens/RegistryScreen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TDMBase;

namespace zk::grid {
class LookupBox;
}

class TfrmSubContratada : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmSubContratada(TDMBase& dm, QWidget* parent = nullptr);
    // The list starts on partner `inicial` (0: the first).
    TfrmSubContratada(TDMBase& dm, int inicial, QWidget* parent = nullptr);

    // Opened through Chaves::Parceiras as a picker: starts on `idAtual`;
    // closing without a choice gives `idAtual` back.
    static int escolhe(TDMBase& dm, int idAtual, QWidget* parent = nullptr);
    // The partner chosen with "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

    void bbCNPJClick();

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoCancelar() override;
    QWidget* primeiroCampo() const override;
    QVariantMap valoresEditados() const override;
    void aoRecusarGravacao(const zk::ValidationError& e) override;
    void recarregaPelaChave(const QVariant& chave, bool novo) override;
    void aposEliminar() override;
    void antesDeAbrir() override;
    void aposAbrir() override;

private:
    QVariant gravaParceira(zk::data::Connection& c, const QVariantMap& valores, bool novo);
    bool MostraCNAE();
    void MostraCidade();

    TDMBase& m_dm;
    int m_inicial = 0;
    std::optional<int> m_escolhido;
    bool Incluindo = false;
    QVariantMap m_gravados; // the row the last save wrote
    QLineEdit* dbeCNPJ = nullptr;
    QPushButton* bbCNPJ = nullptr;
    QLabel* lTipoInscricao = nullptr;
    QLineEdit* dbeRazaoSocial = nullptr;
    QLineEdit* meCodigo = nullptr;
    QLabel* lCNAE = nullptr;
    QSpinBox* edtRisco = nullptr;
    QLineEdit* edtGrupo = nullptr;
    zk::grid::LookupBox* m_cnae = nullptr;
    zk::grid::LookupBox* m_cidade = nullptr;
};
