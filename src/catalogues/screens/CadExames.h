#pragma once
// The exam type catalogue `TfrmCadExames` ("Cadastro de Exames"): the exams
// of the own company with their eSocial table-27 procedure, category and
// agreement, searched by code or by description (the procedure's too), and
// the maintenance of one exam: the code proposed on "&Inclui", the
// category, responsible, agreement and table-27 pickers, the save's checks
// (TiposExames), the clinical rows' fixed table-27 code and descriptions.
// As a picker it gives the code back (Chaves::TiposExames). Opening resets the
// table-27 code of the clinical rows.

#include "core/screens/RegistryScreen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDMBase;
namespace zk::grid {
class LookupBox;
}

class TfrmCadExames : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmCadExames(TDMBase& dm, QWidget* parent = nullptr);
    // The exam chosen through "&Seleção"; nothing when none was.
    std::optional<QString> saida() const { return m_escolhido; }

    QString Cod_Exame_Gerado; // the code proposed for the row being included
    // The deletion and substitution's working state.
    QString Tipo_Exame, Desc_Exame, Codigo_Destino, Exame_Origem, Exame_Destino;

    // "&Procura codigo disponível": says which code is free, writes nothing.
    void procuraCodigo();
    // "&Elimina": a free exam is deleted after the question; one in use may
    // be substituted by the SUPERVISOR, then deleted by a second "&Elimina".
    void eliminaExame();
    // "Im&prime": the chosen exams, their prices adjusted for the printout.
    void imprimeLista();

protected:
    void antesDeAbrir() override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    QWidget* primeiroCampo() const override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    QString escolheTabela27();
    QString escolheConvenio();
    void atualizaLegendas();
    void substitui();

    TDMBase& m_dm;
    std::optional<QString> m_escolhido;
    QLineEdit* dbeCodigo = nullptr;
    QLineEdit* dbeDescricao = nullptr;
    QLineEdit* dbeValor = nullptr;
    QCheckBox* dbcbNaoGerarEvento = nullptr;
    QPushButton* bbProcuraCodigo = nullptr;
    QList<zk::grid::LookupBox*> m_legendas;
    zk::grid::LookupBox* m_tabela27 = nullptr;
};
