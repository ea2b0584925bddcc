#pragma once
// The registries of the generating sources (`TfrmPPRAFonteGeradoraCad`,
// "Cadastro de Fontes Geradoras"), the work instruments
// (`TfrmPPRAInstrumentoTrabalhoCad`) and the measuring instruments
// (`TfrmPPRAInstrumentoMedicaoCad`, with the calibration certificate's
// picture). A saved source registers its work instrument and a saved work
// instrument its source, in the one transaction of FontesInstrumentos::grava;
// a failure of either write is shown and keeps the row in editing.

#include "catalogues/FontesInstrumentos.h"
#include "core/screens/RegistryScreen.h"

class CaixaImagem;
class QLineEdit;
class TDMBase;

// What the three screens share: the table, the description, the search
// column reset on the list tab, the checks of the save.
class TfrmCadastroFonteInstrumento : public RegistryScreen {
    Q_OBJECT
public:
    TfrmCadastroFonteInstrumento(TDMBase& dm, FontesInstrumentos::Tabela tabela, QWidget* parent);

    // The description when "&Altera" was pressed.
    QString DescChecaAlteracao;
    // The row chosen with "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    // The profile shared by the three; the screen adds its titles and picker.
    Parametros perfil() const;
    QWidget* primeiroCampo() const override;
    void aoAlterar() override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;

    TDMBase& m_dm;
    FontesInstrumentos::Tabela m_tabela;
    std::optional<int> m_escolhido;
    QLineEdit* dbeDescricao = nullptr;
};

class TfrmPPRAFonteGeradoraCad : public TfrmCadastroFonteInstrumento {
    Q_OBJECT
public:
    explicit TfrmPPRAFonteGeradoraCad(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void aposAbrir() override;
};

class TfrmPPRAInstrumentoTrabalhoCad : public TfrmCadastroFonteInstrumento {
    Q_OBJECT
public:
    explicit TfrmPPRAInstrumentoTrabalhoCad(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmPPRAInstrumentoMedicaoCad : public TfrmCadastroFonteInstrumento {
    Q_OBJECT
public:
    explicit TfrmPPRAInstrumentoMedicaoCad(TDMBase& dm, QWidget* parent = nullptr);

    CaixaImagem* laudo() const { return m_laudo; }

protected:
    void aoCarregarRegistro() override;
    void aoMudarEstado(bool editando) override;

private:
    CaixaImagem* m_laudo = nullptr;
};
