#pragma once
// The action catalogues of the programme schedules: `TfrmAtividadesCad`
// ("Cadastro de Ações do PCMSO", table ATIVIDADES) and its twin
// `TfrmAtividadesPPRACad` ("Cadastro de Ações do PPRA", PPRA_METAS_ATIV_RECOM,
// numbered by the generator it shares with the PGR action table). Each entry
// is a code and a free text; as pickers they give back the chosen code.

#include "core/screens/RegistryScreen.h"

class QPlainTextEdit;
class TDMBase;

class CadastroAtividades : public RegistryScreen {
    Q_OBJECT
public:
    struct Config {
        QString titulo;
        QString tabela;
        QString coluna; // the text
        QString gerador;
        QString dica; // beside the text; empty: none
    };
    CadastroAtividades(TDMBase& dm, Config config, QWidget* parent = nullptr);
    // The entry chosen with "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;
    void aposAbrir() override;

private:
    // The text is searched only filtered and anywhere in it: on its item
    // both filter boxes are ticked and "Sim" is locked.
    void filtroDoTexto();

    TDMBase& m_dm;
    Config m_config;
    std::optional<int> m_escolhido;
    QPlainTextEdit* dbmDescricao = nullptr;
};

class TfrmAtividadesCad : public CadastroAtividades {
    Q_OBJECT
public:
    explicit TfrmAtividadesCad(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmAtividadesPPRACad : public CadastroAtividades {
    Q_OBJECT
public:
    explicit TfrmAtividadesPPRACad(TDMBase& dm, QWidget* parent = nullptr);
};
