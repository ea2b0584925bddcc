#pragma once
// `TfrmSubContratada_Contrato`: the contracts (SUBCONTRATADA_CONTRATO) of
// the client the client screen is showing, always opened by that screen as
// the picker of the client's partner contract. Saving requires the number;
// a contract the client names cannot be deleted (ParceirasRegras).

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmSubContratada_Contrato : public RegistryScreen {
    Q_OBJECT
public:
    TfrmSubContratada_Contrato(TDMBase& dm, int idCliente, QWidget* parent = nullptr);

    // The picker of the client screen: closing without a choice gives
    // `idAtual` back.
    static int escolhe(TDMBase& dm, int idCliente, int idAtual, QWidget* parent = nullptr);
    // The contract chosen with "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    QWidget* primeiroCampo() const override;
    QWidget* campoDaColuna(const QString& coluna) const override;
    QVariantMap valoresEditados() const override;
    void recarregaPelaChave(const QVariant& chave, bool novo) override;
    void aposEliminar() override;
    void antesDeAbrir() override;
    void aposAbrir() override;
    void aoMudarAba(int aba) override;

private:
    TDMBase& m_dm;
    int m_idCliente;
    std::optional<int> m_escolhido;
    QLineEdit* dbeNrContrato = nullptr;
};
