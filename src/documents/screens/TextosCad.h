#pragma once
// The text libraries of the documents: `TfrmTextoPadraoCad` ("Cadastro de
// Texto Padrão", the generic standard texts of one document type, also the
// picker of a client's text), `TfrmIntroducaoCad` ("Cadastro de
// Introduções") and the single choice `TfrmIntroducaoSel` ("Introdução -
// Seleção") of the pre-introduction a client's document prints.

#include "core/screens/RegistryScreen.h"
#include "documents/Conteudos.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TDMBase;

class TfrmTextoPadraoCad : public RegistryScreen {
    Q_OBJECT
public:
    // `tipo`: "PCMSO" or "PGR".
    TfrmTextoPadraoCad(TDMBase& dm, const QString& tipo, QWidget* parent = nullptr);
    // The text chosen with "&Seleção" (or a double click); nothing when none was.
    std::optional<int> escolhido() const { return m_escolhido; }
    void edita();

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    QWidget* primeiroCampo() const override;
    void aoAlterar() override;
    void aoMudarEstado(bool editando) override;
    void duploClique() override;

private:
    int idAtual();

    TDMBase& m_dm;
    QString m_tipo;
    QVariantMap m_carregada;
    std::optional<int> m_escolhido;
    QLineEdit* dbeDescricao = nullptr;
    QPushButton* bbEdita = nullptr;
};

class TfrmIntroducaoCad : public RegistryScreen {
    Q_OBJECT
public:
    TfrmIntroducaoCad(TDMBase& dm, const QString& tipo, QWidget* parent = nullptr);
    void edita();

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    QWidget* primeiroCampo() const override;
    void aoAlterar() override;
    void aoMudarEstado(bool editando) override;

private:
    int idAtual();

    TDMBase& m_dm;
    QString m_tipo;
    QVariantMap m_carregada;
    QLineEdit* dbeDescricao = nullptr;
    QPushButton* bbEdita = nullptr;
};

class TfrmIntroducaoSel : public QDialog {
    Q_OBJECT
public:
    // Works on the caller's list (Introducoes::processa), which "Cadastro" fills again.
    TfrmIntroducaoSel(TDMBase& dm, const QString& tipo, QVector<Introducoes::Item>& itens, QWidget* parent = nullptr);
    void confirma();
    void cadastro();

private:
    void mostra();

    TDMBase& m_dm;
    QString m_tipo;
    QVector<Introducoes::Item>& m_itens;
    QTableWidget* dbgIntroducao = nullptr;
};
