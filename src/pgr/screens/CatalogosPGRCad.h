#pragma once
// The three PGR catalogues on the registry pattern, each a maintenance
// screen and a picker: the actions of the action plans
// (`TfrmPGR_AcoesCad`, Chaves::AcoesPGR), the hazards
// (`TfrmPGR_Tab_Perigos`, Chaves::PerigosPGR) and the texts of the
// exposure-monitoring criteria of one kind (`TfrmPGR_Tab_Criterios`,
// Chaves::CriteriosPGR). The delivered rows are refused with their
// messages (the action's refusal closes the catalogue); the deletions check
// the references first (hazards: after the question).

#include "core/screens/RegistryScreen.h"
#include "pgr/CatalogosPGR.h"

#include <optional>

class QPlainTextEdit;
class TDMBase;

class TfrmPGR_CatalogoBase : public RegistryScreen {
    Q_OBJECT
protected:
    TfrmPGR_CatalogoBase(TDMBase& dm, CatalogosPGR::Catalogo cat, QWidget* parent);
    // The profile every catalogue shares; the screen fills in the rest.
    Parametros perfil(const QString& titulo, const QString& tabela, const QString& chave, const QString& gerador);
    void montaDescricao(const QString& tabela);

    QWidget* primeiroCampo() const override;
    bool validaGravacao() override;
    void aoAlterar() override;

    TDMBase& m_dm;
    CatalogosPGR::Catalogo m_cat;
    QPlainTextEdit* dbmDescricao = nullptr;

private:
    void eliminaCatalogo();
};

class TfrmPGR_AcoesCad : public TfrmPGR_CatalogoBase {
    Q_OBJECT
public:
    explicit TfrmPGR_AcoesCad(TDMBase& dm, QWidget* parent = nullptr);
    std::optional<int> saida() const { return m_escolhido; }

private:
    std::optional<int> m_escolhido;
};

class TfrmPGR_Tab_Perigos : public TfrmPGR_CatalogoBase {
    Q_OBJECT
public:
    explicit TfrmPGR_Tab_Perigos(TDMBase& dm, QWidget* parent = nullptr);
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void antesDeAbrir() override;

private:
    std::optional<int> m_escolhido;
};

class TfrmPGR_Tab_Criterios : public TfrmPGR_CatalogoBase {
    Q_OBJECT
public:
    TfrmPGR_Tab_Criterios(TDMBase& dm, const QString& tipo, QWidget* parent = nullptr);
    // The chosen text (its DESCRICAO); the risk editor appends "-" and it.
    std::optional<QString> saida() const { return m_escolhido; }
    const QString& tipo() const { return m_tipo; }

protected:
    void antesDeAbrir() override;
    void novoRegistro(zk::data::DataSet& r) override;

private:
    QString m_tipo;
    std::optional<QString> m_escolhido;
};
