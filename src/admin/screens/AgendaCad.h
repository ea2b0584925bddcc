#pragma once
// `TfrmAgendaCad` ("Agenda"): the clinic's telephone and contact book
// (table AGENDA, rows of Sessao::IdEmpresaSel) on the registry-screen
// pattern. The list is found by an alphabetical index (letter tabs: rows
// whose name, or profession, begins with the letter, accents ignored) and a
// search text found anywhere in the name or profession; "Filtrar em
// qualquer posição" drops the letter. Everyone may browse and read;
// including, altering and deleting need "Agenda - Total"
// (Sessao::Direitos.VerifAgendaTotal). The notes are rich text edited in the
// shared editor and saved with the row.

#include "core/screens/RegistryScreen.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class TDMBase;

class TfrmAgendaCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmAgendaCad(TDMBase& dm, QWidget* parent = nullptr);

    QString LetraBusca() const { return m_letra; }
    void escolheLetra(int tab);
    void editaObservacoes();

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;
    void duploClique() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    bool total() const;
    void textoMudou(const QString& texto);
    void qualquerMudou(bool qualquer);

    TDMBase& m_dm;
    bool m_primeiraExibicao = true;
    QString m_letra = QStringLiteral("A");
    int Registro = 0;
    QTabBar* tbLetras;
    QCheckBox* cgQualquer;
    QTabWidget* pcDados;
    QLineEdit* dbeNome;
    QPushButton* bbEditor;
};
