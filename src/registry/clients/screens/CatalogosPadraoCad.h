#pragma once
// `TfrmSetoresPadraoCad` ("Cadastro de Setores - PADRÃO") and
// `TfrmFuncoesPadraoCad` ("Cadastro de Funções - PADRÃO"): the standard
// sectors and functions on the registry-screen pattern, opened by the sector
// and function screens while a row is being edited. Two buttons hand back
// the chosen row's text, or its name and text (escolha()); closing
// otherwise hands back nothing. The harvest button fills the catalogue from
// every active client (CatalogosPadrao::colhe) with its wait window, its
// progress and Esc, and never touches the row the calling screen edits.

#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "registry/clients/CatalogosPadrao.h"

class QLineEdit;
class QPlainTextEdit;
class TDMBase;

class CadastroPadrao : public RegistryScreen {
    Q_OBJECT
public:
    struct Escolha {
        bool feita = false;
        bool comNome = false;
        QString nome;
        QString texto;
    };
    const Escolha& escolha() const { return m_escolha; }
    // The row chosen, as its key gives it back; nothing when none was.
    std::optional<Chaves::TextoPadrao> saida() const
    {
        if (!m_escolha.feita)
            return std::nullopt;
        return Chaves::TextoPadrao { m_escolha.texto, m_escolha.nome };
    }
    // The harvest as the button runs it, after its question.
    void colhe();

protected:
    CadastroPadrao(TDMBase& dm, CatalogosPadrao::Tipo tipo, QWidget* parent);

    void aoAlterar() override;
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;
    void aoCarregarRegistro() override;
    void aposAbrir() override;
    // Enter on the listing (and a double click): the text only.
    void duploClique() override;

private:
    void escolhe(bool comNome);
    QString colunaTexto() const;

    TDMBase& m_dm;
    const CatalogosPadrao::Tipo m_tipo;
    Escolha m_escolha;
    QString m_anterior;
    QLineEdit* dbeDescricao;
    QPlainTextEdit* dbmDescricaoDetalhada;
    QPlainTextEdit* dbmAtivDes;
};

class TfrmSetoresPadraoCad : public CadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmSetoresPadraoCad(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmFuncoesPadraoCad : public CadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmFuncoesPadraoCad(TDMBase& dm, QWidget* parent = nullptr);
};
