#pragma once
// The five lookup registries of the absence records (TfrmAbsent_Tipos,
// TfrmAbsent_Bairros, TfrmAbsent_Parecer, TfrmAbsent_Medicos,
// TfrmAbsent_Emissor): one pattern over a code and a text. Leaving the text
// while editing runs the duplicate check; a row an absence refers to, and a
// standard type, cannot be deleted; the types registry makes sure of its
// standard types before it lists. Save and delete failures are shown by the
// registry screen. As pickers they give the chosen key back (saida()).

#include "core/screens/RegistryScreen.h"
#include "scheduling/Absenteismo.h"

class QLineEdit;
class TDMBase;

class TfrmAbsentCadastro : public RegistryScreen {
    Q_OBJECT
public:
    TfrmAbsentCadastro(TDMBase& dm, Absenteismo::Tabela tabela, QWidget* parent = nullptr);

    QLineEdit* dbeTexto = nullptr;
    // The key chosen through "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    QWidget* primeiroCampo() const override;
    void aoAlterar() override;
    bool validaGravacao() override;
    QString verificaEliminacao() override;
    void antesDeAbrir() override;

private:
    void checaDuplicado();

    TDMBase& m_dm;
    Absenteismo::Tabela m_tabela;
    std::optional<int> m_escolhido;
    QString m_inicial;
};

class TfrmAbsent_Tipos : public TfrmAbsentCadastro {
    Q_OBJECT
public:
    explicit TfrmAbsent_Tipos(TDMBase& dm, QWidget* parent = nullptr);
};
class TfrmAbsent_Bairros : public TfrmAbsentCadastro {
    Q_OBJECT
public:
    explicit TfrmAbsent_Bairros(TDMBase& dm, QWidget* parent = nullptr);
};
class TfrmAbsent_Parecer : public TfrmAbsentCadastro {
    Q_OBJECT
public:
    explicit TfrmAbsent_Parecer(TDMBase& dm, QWidget* parent = nullptr);
};
class TfrmAbsent_Medicos : public TfrmAbsentCadastro {
    Q_OBJECT
public:
    explicit TfrmAbsent_Medicos(TDMBase& dm, QWidget* parent = nullptr);
};
class TfrmAbsent_Emissor : public TfrmAbsentCadastro {
    Q_OBJECT
public:
    explicit TfrmAbsent_Emissor(TDMBase& dm, QWidget* parent = nullptr);
};
